"""End-to-end run natively on weston, where Qt draws the title bars: the same steps as the sway run
(lauf_wayland.py), with weston's own keyboard focus checked at each step: person entry, group
dialog, questionnaire, results; "&Zur Ausgabe" with the results window still open must bring it to
the front (weston offers no way for a window to take the focus by asking); the browser and from it
the history window."""

import sys
import time

from lauf_wayland import durchlauf
from weston import WestonSitzung


def main():
    start = time.monotonic()
    with WestonSitzung(sys.argv[1], "weston") as s:
        durchlauf(s, verlauf_schwebt=False)
    print(f"PASSED in {time.monotonic() - start:.0f} s")


if __name__ == "__main__":
    main()
