"""The editor as a screen reader sees it: started under Xvfb with Qt's AT-SPI bridge on, in each
language, its accessible tree is read with pyatspi as Orca reads it. Run inside a session bus of
its own (screen_reader_test.sh); exits 77 when the accessibility bus cannot start."""
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77
BIN_DIR, FORMULA = sys.argv[1], sys.argv[2]

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    sys.exit(f"pyatspi is missing ({missing}): scripts/install-packages.sh installs python3-pyatspi")

LANGUAGES = {
    "hu": {
        "LANG": "hu_HU.UTF-8",
        "sheet": "Munkalap",
        "tools": ["Kijelölés", "Határoló elem", "Szöveg", "Görög írásjelek", "Saját elemek", "Szumma jel",
                  "Gyökjel", "Integráljel", "Nyitó zárójel", "Záró zárójel", "Nyitó szögletes zárójel",
                  "Záró szögletes zárójel", "Nyitó kapcsos zárójel", "Záró kapcsos zárójel", "Vízszintes vonal",
                  "Függőleges vonal"],
        "buttons": ["OK", "Mégsem"],
        "arrows": ["Növelés", "Csökkentés"],
    },
    "en": {
        "LANG": "en_GB.UTF-8",
        "sheet": "Work sheet",
        "tools": ["Select", "Bounding frame", "Text", "Greek letters", "User signs", "Summation sign", "Root sign",
                  "Integral sign", "Opening parenthesis", "Closing parenthesis", "Opening square bracket",
                  "Closing square bracket", "Opening curly brace", "Closing curly brace", "Horizontal line", "Vertical line"],
        "buttons": ["OK", "Cancel"],
        "arrows": ["Increase", "Decrease"],
    },
}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def pump(seconds, until=lambda: False):
    """Runs the bus's events for up to seconds, until the condition holds."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return until()


def descendants(node, role):
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def application(pid):
    """The program's application on the bus once it shows a window, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app
    return None


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def environment(language, display, scratch):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_RUNTIME_DIR=scratch,
               LANG=LANGUAGES[language]["LANG"])
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(variable, None)
    return env


def keys(env, pid, *names):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)], env=env,
                            capture_output=True, text=True, check=True).stdout.split()[0]
    for name in names:
        subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", name], env=env, check=True)


def try_language(language, display):
    texts = LANGUAGES[language]
    with tempfile.TemporaryDirectory() as scratch:
        os.chmod(scratch, 0o700)
        env = environment(language, display, scratch)
        whole, selected = subprocess.run([os.path.join(BIN_DIR, "spoken_formula_probe"), FORMULA], env=dict(
            env, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True, check=True).stdout.splitlines()
        editor = subprocess.Popen([os.path.join(BIN_DIR, "formula-editor"), FORMULA], env=env)
        try:
            pump(15, lambda: application(editor.pid) is not None)
            app = application(editor.pid)
            check(app is not None, f"{language}: the editor shows on the accessibility bus")
            if app is None:
                return
            frame = app[0]
            sheets = descendants(frame, pyatspi.ROLE_CANVAS)
            check(len(sheets) == 1, f"{language}: one work sheet, a canvas (found {len(sheets)})")
            if not sheets:
                return
            sheet = sheets[0]
            check(sheet.name == texts["sheet"], f"{language}: the sheet is named {texts['sheet']!r}, not {sheet.name!r}")
            check(sheet.description == whole, f"{language}: the sheet reads {whole!r}, not {sheet.description!r}")

            tools = [node.name for node in descendants(frame, pyatspi.ROLE_CHECK_BOX)]
            check(tools == texts["tools"], f"{language}: the tool buttons are named {texts['tools']}, not {tools}")

            heard = []
            listener = lambda event: heard.append(event.source.description)
            pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
            keys(env, editor.pid, "ctrl+a")
            # a formula that reads as nothing reads as nothing selected too: then nothing is to be heard
            if selected != whole:
                pump(10, lambda: selected in heard)
                check(selected in heard, f"{language}: selecting all is heard as {selected!r} (heard {heard})")
                check(sheet.description == selected, f"{language}: the selected sheet reads {selected!r}")
            pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")

            keys(env, editor.pid, "ctrl+t")
            pump(10, lambda: any(child.getRole() == pyatspi.ROLE_DIALOG for child in app))
            dialogs = [child for child in app if child.getRole() == pyatspi.ROLE_DIALOG]
            check(len(dialogs) == 1, f"{language}: Ctrl+T opens the TeX dialog")
            if dialogs:
                dialog = dialogs[0]
                buttons = [node.name for node in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON)]
                check(all(buttons), f"{language}: every button of the TeX dialog has a name: {buttons}")
                check(buttons[-2:] == texts["buttons"], f"{language}: the TeX dialog ends in {texts['buttons']}: {buttons}")
                check(set(texts["arrows"]) <= set(buttons), f"{language}: the size's arrows are {texts['arrows']}: {buttons}")
        finally:
            editor.terminate()
            editor.wait(10)


def main():
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as failure:  # the accessibility bus did not start in this session
        print("skipped: the accessibility bus does not start:", failure)
        return SKIP
    server, display = start_display()
    try:
        for language in LANGUAGES:
            try_language(language, display)
    finally:
        server.terminate()
        server.wait(10)
    print(f"{len(failures)} failed" if failures else "every check passed")
    return 1 if failures else 0


sys.exit(main())
