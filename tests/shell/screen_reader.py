"""The window as a screen reader reads it through AT-SPI: the frame and its title, the page tab
lists with their tabs, the named section tables, and a tab pressed through its action.

Usage: screen_reader.py PROGRAM (on a display, inside a D-Bus session of its own)."""
import os
import subprocess
import sys
import time

import pyatspi

TITLE_PREFIX = "Kestrun2019版—Odrin出品"  # the window's title: this and the program's version
TOP_TABS = ["板材", "工字钢", "角钢", "槽钢", "H型钢", "矩形管", "圆管", "焊接钢管", "圆钢",
            "扁钢", "钢轨", "C型钢", "辅助功能", "关于"]
TABLES = {"花纹钢板", "工字钢", "等边角钢", "不等边角钢", "槽钢", "查表法", "焊接钢管", "钢轨",
          "C型钢", "报价清单", "查找结果", "截面性质"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


# Only a hang takes this long, even in a sanitizer build on a busy one-core machine.
HANG_SECONDS = float(os.environ.get("KESTRUN_HANG_SECONDS", "120"))


def eventually(probe, seconds=HANG_SECONDS):
    """The probe's first true answer, polled until it comes; None after a hang's time."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            answer = probe()
        except Exception:  # an object going away while it is read
            answer = None
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(0.1)


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def walk(accessible):
    """Everything below, except the cells of tables (thousands of them)."""
    yield accessible
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        return
    for child in children(accessible):
        yield from walk(child)


def find_application():
    for application in children(pyatspi.Registry.getDesktop(0)):
        if application.name == "kestrun":
            return application
    return None


def window_title(program):
    """The title of the program's window, with the version the program prints (kestrun 3.0)."""
    answer = subprocess.run([program, "--version"], capture_output=True, text=True, check=True)
    return TITLE_PREFIX + answer.stdout.split()[-1]


def frame_of(application, title):
    for child in children(application):
        if child.getRole() == pyatspi.ROLE_FRAME and child.name == title:
            return child
    return None


def tab_lists(frame):
    return [node for node in walk(frame) if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST]


def tabs_of(tab_list):
    return [tab for tab in children(tab_list) if tab.getRole() == pyatspi.ROLE_PAGE_TAB]


def tables(frame):
    return {node.name: node for node in walk(frame) if node.getRole() == pyatspi.ROLE_TABLE}


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def selected(accessible):
    return accessible.getState().contains(pyatspi.STATE_SELECTED)


def press(tab):
    action = tab.queryAction()
    names = [action.getName(index).lower() for index in range(action.nActions)]
    if check("press" in names, f"the tab {tab.name} offers no press action, only {names}"):
        action.doAction(names.index("press"))


def main():
    title = window_title(sys.argv[1])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        application = eventually(find_application)
        if not check(application is not None, "the program never appeared on the AT-SPI bus"):
            return
        frame = eventually(lambda: frame_of(application, title))
        if not check(frame is not None, f"no frame named {title}; the application holds "
                     + str([(c.getRoleName(), c.name) for c in children(application)])):
            return

        # The pages not shown at start are built just after the first paint.
        named = eventually(lambda: (lambda found: found if set(found) >= TABLES else None)(
            tables(frame)))
        check(named is not None and set(named) == TABLES,
              f"the tables are named {sorted(tables(frame))}, not by their pages")

        lists = tab_lists(frame)
        top = [tabs for tabs in map(tabs_of, lists) if [t.name for t in tabs] == TOP_TABS]
        check(len(lists) == 6, f"{len(lists)} page tab lists, not 6")
        if not check(len(top) == 1, "no page tab list of the 14 top tabs; the lists hold "
                     + str([[t.name for t in tabs_of(tabs)] for tabs in lists])):
            return
        top = top[0]
        check(selected(top[0]) and not selected(top[1]), "板材 is not the selected tab at start")

        # Pressing a tab through AT-SPI shows its page, as a click does.
        press(top[1])
        check(eventually(lambda: selected(top[1]) and not selected(top[0])),
              "pressing 工字钢 did not select it")
        if named is not None:
            check(eventually(lambda: showing(named["工字钢"])),
                  "pressing 工字钢 did not show its table")
            press(top[2])
            angles = [tabs for tabs in map(tabs_of, tab_lists(frame))
                      if [t.name for t in tabs] == ["等边角钢", "不等边角钢"]]
            if check(len(angles) == 1, "no page tab list of the angle pages"):
                press(angles[0][1])
                check(eventually(lambda: showing(named["不等边角钢"])
                                 and not showing(named["等边角钢"])),
                      "pressing 不等边角钢 did not show its table")
    finally:
        program.terminate()
        program.wait(HANG_SECONDS)


if __name__ == "__main__":
    main()
    print("FAIL" if failures else "PASS")
    sys.exit(1 if failures else 0)
