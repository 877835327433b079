# The screens a player reads at a glance, at the two shapes the game is played at: a 16:9
# window (1280x720) and a wide phone (2340x1080). Each case plays through clicks, drags and
# the aim and shoot steps, writes its screenshots (into $WS_SHOTS when set, to be looked at)
# and checks what the UI's own rectangles and strings say, never pixels.
#   screens.py GAME [CASE ...]
import http.server
import json
import os
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

SHAPES = [(1280, 720), (2340, 1080)]
failures = []


def run(game, name, steps, shape, sets=()):
    w, h = shape
    shots = os.environ.get("WS_SHOTS")
    with tempfile.TemporaryDirectory() as t:
        out_dir = shots or t
        os.makedirs(out_dir, exist_ok=True)
        fixed = []
        for s in steps:
            if "screenshot" in s:
                s = {"screenshot": os.path.join(out_dir, "%s_%s_%dx%d.png" % (name, s["screenshot"], w, h))}
            fixed.append(s)
        scen, out = os.path.join(t, "steps.json"), os.path.join(t, "out.json")
        json.dump(fixed, open(scen, "w"))
        cmd = [game, "--headless", "--width", str(w), "--height", str(h), "--data-dir", os.path.join(t, "data"),
               "--scenario", scen, "--dump-state", out]
        for kv in ("standin.need_real_name=false",) + tuple(sets):
            cmd += ["--set", kv]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            print("FAIL: %s at %dx%d: scenario exited %d: %s" % (name, w, h, r.returncode, r.stderr.strip()[-300:]))
            sys.exit(1)
        return {x["label"]: x for x in json.load(open(out))["snapshots"]}


def icon_png(path, side=64):
    """A small PNG: an orange disc on a clear ground, for a cross-promotion icon."""
    rows = b""
    for y in range(side):
        rows += b"\0"
        for x in range(side):
            inside = (x - side / 2 + 0.5) ** 2 + (y - side / 2 + 0.5) ** 2 < (side / 2 - 2) ** 2
            rows += bytes([240, 140, 30, 255] if inside else [0, 0, 0, 0])
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    return path


def check(ok, what):
    if not ok:
        failures.append(what)
        print("  not so:", what)


def find(snap, name, under=None):
    return [u for u in snap["ui"] if u["name"] == name and (under is None or under in u["path"])]


def one(snap, name, under=None):
    got = find(snap, name, under)
    return got[0] if got else None


def drawn(u):
    return u is not None and u.get("draw", -1) >= 0 and u.get("alpha", 1) > 0.01


def meets(a, b, gap=0.0):
    return a[0] < b[2] + gap and b[0] < a[2] + gap and a[1] < b[3] + gap and b[1] < a[3] + gap


def inside(a, b, margin=0.0):
    return a[0] >= b[0] + margin and a[1] >= b[1] + margin and a[2] <= b[2] - margin and a[3] <= b[3] - margin


def area(r):
    return max(0.0, r[2] - r[0]) * max(0.0, r[3] - r[1])


# ---------------------------------------------------------------- the first level's HUD

def hud(game, shape):
    steps = [{"set": {"Level_Number": 0, "isFirst": 1}}, {"load": "FowlField"}, {"frames": 2},
             {"until": "Player(Clone)", "timeout": 30}, {"frames": 2}, {"dump": "start"},
             {"run": 0.9}, {"dump": "caption"}, {"screenshot": "caption"},
             {"aim": "Duck", "timeout": 30}, {"frames": 3}, {"dump": "aimed"}, {"screenshot": "aimed"},
             {"shoot": "Duck", "timeout": 30}, {"frames": 2}, {"dump": "shot"},
             {"shoot": "Duck", "timeout": 30}, {"shoot": "Eagle", "timeout": 30}, {"frames": 2},
             {"dump": "three"}, {"screenshot": "three"}]
    s = run(game, "hud", steps, shape)
    hints = lambda snap: [n for n in ("TutAimPanel", "TutFirePanel") if drawn(one(snap, n))]
    check(hints(s["start"]) == ["TutAimPanel"], "the aim hint alone at the start: %s" % hints(s["start"]))
    check(hints(s["aimed"]) == ["TutFirePanel"], "the fire hint alone once aimed: %s" % hints(s["aimed"]))
    check(hints(s["shot"]) == [], "no hint after the first shot: %s" % hints(s["shot"]))
    check(hints(s["three"]) == [], "no hint later: %s" % hints(s["three"]))
    cap = one(s["caption"], "LevelNumberText")
    check(cap is not None and cap.get("ink") and cap["text"] == "关 1", "the caption is up: %s" % cap)
    if cap and cap.get("ink"):
        for other in ("Target_Panel", "LevelInfo", "PointsBox", "KillsBox", "AIM"):
            o = one(s["caption"], other)
            check(o is not None and not meets(cap["ink"], o["rect"]), "the caption is clear of %s" % other)
    kills = one(s["three"], "killCounterText")
    check(kills is not None and kills["text"] == "3", "the kills box counts plain kills: %s" % (kills and kills["text"]))
    # The HUD's boxes keep their texts inside and apart.
    for box in ("Target_Panel", "LevelInfo", "PointsBox", "KillsBox"):
        b = one(s["three"], box)
        for u in s["three"]["ui"]:
            if u["path"].startswith(b["path"] + "/") and u.get("ink") and drawn(u):
                check(inside(u["ink"], b["rect"], 4), "%s stays inside %s" % (u["path"], box))


# ------------------------------------------------ the gun selection, the intro and its skip

def gun_selection(game, shape):
    steps = [{"set": {"Level_Number": 3, "Level_Unlock": 3}}, {"load": "FowlField"}, {"frames": 5},
             {"dump": "choosing"}, {"screenshot": "choosing"},
             {"click": "SelectButton"}, {"frames": 2}, {"dump": "selected"}, {"screenshot": "flight"},
             {"until": "Player(Clone)", "timeout": 30}, {"dump": "control"}, {"screenshot": "control"},
             {"load": "FowlField"}, {"frames": 5}, {"click": "SelectButton"}, {"run": 0.5}, {"dump": "flying"},
             {"click": "CutScene_Skip_Btn"}, {"frames": 2}, {"dump": "skipped"}]
    s = run(game, "gunsel", steps, shape)
    c = s["choosing"]
    hud_shown = [u["path"] for u in c["ui"] if u["path"].startswith("HUD_Canvas/") and drawn(u)]
    check(hud_shown == [], "nothing of the HUD over the gun selection: %s" % hud_shown[:5])
    check(drawn(one(s["control"], "PauseButton", "HUD_Canvas")), "the HUD is back once playing")
    check(drawn(one(s["selected"], "CutScene_Skip_Btn")), "the skip button shows during the flight")
    waited = s["control"]["real_time"] - s["selected"]["real_time"]
    check(waited < 3.0, "control within 3 s of Select: %.2f s" % waited)
    print("  %dx%d: control %.2f s after Select" % (shape[0], shape[1], waited))
    check(any(u["name"] == "FireButton" for u in s["skipped"]["ui"]), "the skip hands over at once")
    check(not any(u["name"] == "CutScene_Skip_Btn" for u in s["skipped"]["ui"]), "the skip button goes")


# ------------------------------------------------------------- modal panels take the drag

def modal_drag(game, shape):
    steps = [{"set": {"WinterLevel_Number": 0}}, {"load": "Fowlfieldwinter"}, {"frames": 3},
             {"dump": "w0"}, {"screenshot": "winter_popup"}, {"drag": [500, 200], "for": 0.5}, {"dump": "w1"},
             {"click": "ObjectivePanel/Card/OkButton"}, {"frames": 2}, {"dump": "w2"},
             {"drag": [500, 0], "for": 0.5}, {"dump": "w3"},
             {"set": {"Level_Number": 3, "Level_Unlock": 3}}, {"load": "FowlField"}, {"frames": 5},
             {"click": "SelectButton"}, {"until": "Player(Clone)", "timeout": 30}, {"run": 62},
             {"dump": "failed0"}, {"screenshot": "failed"}, {"drag": [500, 200], "for": 0.5}, {"dump": "failed1"}]
    s = run(game, "modal", steps, shape)
    yaw = lambda k: s[k]["view"]["yaw"]
    check(abs(yaw("w1") - yaw("w0")) < 0.01, "the winter objective pop-up takes the drag: %.2f -> %.2f" % (yaw("w0"), yaw("w1")))
    check(abs(yaw("w3") - yaw("w2")) > 5, "once closed, a drag turns the view: %.2f -> %.2f" % (yaw("w2"), yaw("w3")))
    check(drawn(one(s["failed0"], "GameOver_Panel") or one(s["failed0"], "Card", "GameOver")), "the level-failed card is up")
    check(abs(yaw("failed1") - yaw("failed0")) < 0.01, "the level-failed card takes the drag")


# ------------------------------------------------------------ level complete at both shapes

def level_complete(game, shape, links):
    steps = [{"set": {"Level_Number": 0, "TotalCoins": 0}}, {"load": "Start"}, {"click": "Agree"},
             {"until_scene": "MainMenu 1"}, {"run": 3}, {"load": "FowlField"}, {"frames": 2},
             {"until": "Player(Clone)", "timeout": 30}, {"shoot": "Duck", "timeout": 30},
             {"shoot": "Duck", "timeout": 30}, {"shoot": "Eagle", "timeout": 30}, {"shoot": "Eagle", "timeout": 30},
             {"until": "VictoryPanel", "timeout": 30}, {"run": 2.1}]
    moments = [0.3, 0.6, 1.0, 1.5, 2.0, 2.6, 3.0, 3.3, 3.6, 4.0, 4.5, 6.0]
    last = 0
    for t in moments:
        steps += [{"run": round(t - last, 3)}, {"dump": "t%.1f" % t}]
        last = t
    steps += [{"screenshot": "rest"}, {"click": "RewardButton"}, {"run": 5.2}, {"click": "AdClose"},
              {"run": 1.0}, {"dump": "doubled"}, {"screenshot": "doubled"}]
    icon = icon_png(os.path.join(tempfile.gettempdir(), "ws_screens_icon_%d.png" % os.getpid()))
    sets = ["links.promo_a=https://store.example/a", "links.promo_a_title=林间小鸟\nForest Birds",
            "links.promo_a_icon=" + icon, "links.promo_b=https://store.example/b"] if links else []
    s = run(game, "complete_links" if links else "complete", steps, shape, sets)
    os.remove(icon)
    W, H = shape
    screen = [0, 0, W, H]
    for t in moments:
        snap = s["t%.1f" % t]
        card = one(snap, "Card", "LevelComp_Panel")
        for i in range(3):
            st = one(snap, "Star%d" % i, "LevelComp_Panel")
            if st and area(st["rect"]) > 4:
                check(inside(st["rect"], screen), "star %d on screen at %.1f s: %s" % (i, t, st["rect"]))
        value = one(snap, "CoinsValue")
        for u in find(snap, "CoinImg", None) + [x for x in snap["ui"] if x["name"].startswith("CoinImg")]:
            if drawn(u) and value.get("ink") and meets(u["rect"], value["ink"]):
                check(u["draw"] < value["draw"], "the coin number is drawn over the flying coins")
        for u in snap["ui"]:
            if "/MoreGames" in u["path"] and drawn(u) and meets(u["rect"], card["rect"]):
                check(u["draw"] < card["draw"], "the card slides in over the other games' row, not under it")
    rest = s["t6.0"]
    card = one(rest, "Card", "LevelComp_Panel")
    check(inside(card["rect"], screen), "the card is on screen")
    row = [u for u in rest["ui"] if "/MoreGames/" in u["path"] and drawn(u)]
    if links:
        check(len([u for u in row if u["name"].startswith("CrossPromo")]) == 2, "one button per set link")
        check(any(u["text"] == "林间小鸟\nForest Birds" for u in row), "the set title is shown")
        check(len([u for u in row if u["name"] == "Icon"]) == 2, "each button has its icon")
        for u in row:
            check(not meets(u["rect"], card["rect"]), "%s clear of the card" % u["name"])
            check(inside(u["rect"], screen), "%s on screen" % u["name"])
    else:
        check(row == [], "no row of other games when no link is set")
    for u in rest["ui"]:
        if u["path"].startswith(card["path"] + "/") and u.get("ink") and drawn(u) and "/Header" not in u["path"]:
            check(inside(u["ink"], card["rect"], 4), "%s inside the card" % u["path"])
    d = s["doubled"]
    check(one(d, "CoinsValue")["text"] == "480", "the coins row shows the doubled credit: %s" % one(d, "CoinsValue")["text"])
    check(one(d, "ScorePointsLevelCleared")["text"] == "160", "the points row keeps the points scored")
    check(d["store"]["TotalCoins"] == 480, "the balance has the credit")


# ----------------------------------------------------------- the tutorial level and Home

def tutorial_and_loading(game, shape):
    steps = [{"click": "Agree"}, {"until_scene": "MainMenu 1"}, {"frames": 2}, {"click": "SettingsButton"},
             {"frames": 2}, {"click": "TutorialButton"}, {"until_scene": "Level1", "timeout": 30}, {"run": 1},
             {"screenshot": "tutorial"}, {"click": "PauseButton"}, {"frames": 2}, {"dump": "paused"},
             {"screenshot": "tutorial_paused"}, {"click": "Pause_Menu/PausePanel/Card/HomeButton"},
             {"until_scene": "MainMenu 1", "timeout": 30}, {"frames": 2},
             {"set": {"Level_Number": 3, "Level_Unlock": 3}}, {"load": "FowlField"}, {"frames": 5}, {"dump": "sel"},
             {"click": "SelectButton"}, {"until": "Player(Clone)", "timeout": 30},
             {"click": "PauseButton"}, {"click": "Pause_Menu/PausePanel/Card/HomeButton"}]
    for t in (1, 2, 3, 4):
        steps += [{"run": 1.0}, {"dump": "home%d" % t}]
    steps += [{"screenshot": "loading"}, {"until_scene": "MainMenu 1", "timeout": 30}, {"dump": "menu"}]
    s = run(game, "tutorial", steps, shape)
    p = s["paused"]
    check(p["time_scale"] == 0 and drawn(one(p, "ResumeButton")) and drawn(one(p, "HomeButton", "Pause_Menu")),
          "the tutorial level pauses with a way home")
    check(s["menu"]["scene"] == "MainMenu 1", "its Home leads to the menu")
    shown = [one(s["home%d" % t], "Percent")["text"] for t in (1, 2, 3, 4)]
    check(len(set(shown)) == 4, "the loading bar moves while the next scene waits: %s" % shown)


# ------------------------------------------------------------------- the menu and its grids

def menu(game, shape):
    W, H = shape
    k = (W / 1920 * H / 1080) ** 0.5  # reference units to pixels
    records = {"isFirstTime": 1, "Level_Number": 12, "Level_Unlock": 12, "WinterLevel_Unlock": 3, "TotalCoins": 123456}
    for L in range(12):
        records["Level_Stars%d" % L] = 3 - L % 4
        records["Level_BestPoints%d" % L] = 88888 if L % 3 == 0 else 160 * (L + 1)
    steps = [{"click": "Agree"}, {"until_scene": "MainMenu 1"}, {"set": records}, {"load": "MainMenu 1"}, {"frames": 2},
             {"frames": 2}, {"dump": "main"}, {"screenshot": "main"},
             {"click": "SettingsButton"}, {"run": 0.6}, {"dump": "settings"}, {"screenshot": "settings"},
             {"click": "SettingsPanel/Holder/Card/CloseButton"}, {"run": 0.6},
             {"click": "ModeButton"}, {"run": 0.8}, {"dump": "modes"}, {"screenshot": "modes"},
             {"click": "LevelSlectButton"}, {"frames": 3}, {"dump": "jungle"}, {"screenshot": "jungle"},
             {"click": "LevelSelectionPanel/BackButton"}, {"run": 0.2}, {"click": "ModeButton"}, {"run": 0.8},
             {"click": "WinterMode"}, {"frames": 3}, {"dump": "winter"}, {"screenshot": "winter"},
             {"set": {"Level_Number": 3}}, {"load": "MainMenu 1"}, {"frames": 2}, {"click": "ModeButton"}, {"run": 0.8},
             {"dump": "locked"}, {"screenshot": "locked"}]
    s = run(game, "menu", steps, shape)
    j = s["jungle"]
    for L in range(12):
        tile = one(j, "Level%d" % (L + 1), "LevelSelectionPanel/Grid")
        for u in j["ui"]:
            if u["path"].startswith(tile["path"] + "/") and drawn(u) and u["name"] != "Lock":
                # The face's sprite has a bevel of about 16 units along its bottom.
                r = u.get("ink") or u["rect"]
                check(inside(r, tile["rect"], 6 * k) and r[1] >= tile["rect"][1] + 20 * k,
                      "%s inside its tile's face" % u["path"][len("LevelSelectionPanel/Grid/"):])
    wi = s["winter"]
    for L in range(3):
        tile = one(wi, "WinterLevel%d" % (L + 1), "WinterLevelSelectionPanel/Grid")
        sel = [u for u in wi["ui"] if u["name"] in ("Selector", "WinterLevel%dSelector" % (L + 1)) and drawn(u)
               and meets(u["rect"], tile["rect"])]
        for u in sel:
            check(u["draw"] < tile["draw"], "the winter selector is drawn behind tile %d" % (L + 1))
        num = one(wi, "Number", tile["path"])
        new = [u for u in wi["ui"] if u["path"].startswith(tile["path"] + "/New") and drawn(u)]
        for u in new:
            check(not meets(num["ink"], u["rect"]), "tile %d's number clear of its NEW badge" % (L + 1))
        mid = (tile["rect"][0] + tile["rect"][2]) / 2
        check(abs((num["ink"][0] + num["ink"][2]) / 2 - mid) < 8 * k, "tile %d's number centred" % (L + 1))
        for u in wi["ui"]:
            if u["path"].startswith(tile["path"] + "/") and drawn(u) and u["name"] in ("Clear", "Number"):
                r = u.get("ink") or u["rect"]
                check(r[1] >= tile["rect"][1] + 20 * k, "%s above the tile's bevel" % u["path"])
    st = s["settings"]
    for name in ("PrivacyButton", "RateUsButton", "TutorialButton"):
        b = one(st, name)
        t = [u for u in st["ui"] if u["path"].startswith(b["path"] + "/") and u.get("ink")][0]
        check(t["ink"][0] - b["rect"][0] >= 30 * k and b["rect"][2] - t["ink"][2] >= 30 * k,
              "%s's label leaves room at its edges" % name)
    for name in ("RateUs", "PrivacyButton", "QuitButton"):
        b = one(s["main"], name, "MainPanel/Links")
        t = [u for u in s["main"]["ui"] if u["path"].startswith(b["path"] + "/") and u.get("ink")][0]
        check(t["ink"][0] - b["rect"][0] >= 30 * k and b["rect"][2] - t["ink"][2] >= 30 * k,
              "the menu's %s label leaves room at its edges" % name)
    check(one(s["main"], "MoreGames", "MainPanel/Links") is None, "no way to other games when none is set")
    lock = one(s["locked"], "Text", "WinterModeLockImage")
    check(lock is not None and "10" in lock["text"] and drawn(lock), "the winter card says what opens it")
    check(not drawn(one(s["winter"], "WinterModeLockImage")), "no lock once level 10 was played")


def board_heading(game, shape):
    W, H = shape
    k = (W / 1920 * H / 1080) ** 0.5
    steps = [{"set": {"Level_Number": 3, "Level_Unlock": 3}}, {"load": "FowlField"}, {"frames": 5},
             {"click": "SelectButton"}, {"until": "Player(Clone)", "timeout": 30}, {"frames": 2}, {"dump": "board"},
             {"screenshot": "board"}]
    s = run(game, "board", steps, shape)
    b = s["board"]
    panel = one(b, "Target_Panel")
    for u in b["ui"]:
        if u["path"].startswith(panel["path"] + "/") and u.get("ink") and drawn(u):
            # The panel's sliced frame is about 20 units wide.
            check(inside(u["ink"], panel["rect"], 24 * k), "%s clear of the board's edge" % u["path"])


# ------------------------------------ a message of the game service the game does not know

FROM_SERVICE = "游戏服务的消息  Message from the game service"


class UnknownMessages(http.server.BaseHTTPRequestHandler):
    """A game service that asks for the real-name check, then answers in its own words: "login"
    refuses the login, "submit" fails the submit, "refuse" refuses the name."""
    mode = "login"

    def do_GET(self):
        mode = UnknownMessages.mode
        if "/login" in self.path:
            body = ({"errno": "3", "msg": "服务器维护中，请稍后再试"} if mode == "login" else
                    {"errno": "1", "msg": "success", "data": {"need_real_name": 1, "user_id": "0123456789abcdef"}})
        elif mode == "submit":
            body = {"errno": 0, "msg": "实名认证服务暂不可用"}
        else:
            body = {"errno": 1, "msg": "success", "data": {"can_entry_game": 0, "msg": "该身份证号码已绑定其他账号"}}
        raw = json.dumps(body, ensure_ascii=False).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(raw)))
        self.end_headers()
        self.wfile.write(raw)

    def log_message(self, *args):
        pass


def service_message(game, shape):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), UnknownMessages)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    domain = "adplatform.domain=http://127.0.0.1:%d" % server.server_address[1]
    try:
        for mode, label, text in (("login", "LoadingText", "服务器维护中，请稍后再试"),
                                  ("submit", "LoadingText", "实名认证服务暂不可用"),
                                  ("refuse", "Message", "该身份证号码已绑定其他账号")):
            UnknownMessages.mode = mode
            steps = [{"click": "Agree"}]
            if mode != "login":
                steps += [{"until": "Verify", "timeout": 10}, {"click": "Submit"}]
            steps += [{"until": label, "text": text + "\n" + FROM_SERVICE, "timeout": 10}, {"frames": 2},
                      {"dump": "shown"}, {"screenshot": mode}]
            s = run(game, "service", steps, shape, sets=(domain,))["shown"]
            shown = one(s, label)
            check(shown and shown.get("ink") and inside(shown["ink"], shown["rect"]),
                  "%s: the message and its line fit their box: %s" % (mode, shown))
            if not (shown and shown.get("ink")):
                continue
            # Clear of what shares the screen with it: the status line keeps under the form's
            # card, the form's own line between the ID field and the submit button.
            neighbours = ((("Retry", "Loading"), ("Card", "Verify")) if label == "LoadingText" else
                          (("Submit", "Verify"), ("EnterUserIdCard", "Verify")))
            for other, under in neighbours:
                o = one(s, other, under)
                if o and drawn(o):
                    check(not meets(shown["ink"], o["rect"]), "%s: %s is clear of %s" % (mode, label, other))
    finally:
        server.shutdown()


CASES = {
    "hud": lambda g: [hud(g, sh) for sh in SHAPES],
    "gunsel": lambda g: [gun_selection(g, sh) for sh in SHAPES],
    "modal": lambda g: [modal_drag(g, sh) for sh in SHAPES],
    "complete": lambda g: [level_complete(g, sh, links) for sh in SHAPES for links in (False, True)],
    "tutorial": lambda g: [tutorial_and_loading(g, sh) for sh in SHAPES],
    "menu": lambda g: [menu(g, sh) for sh in SHAPES],
    "board": lambda g: [board_heading(g, sh) for sh in SHAPES],
    "service": lambda g: [service_message(g, sh) for sh in SHAPES],
}

if __name__ == "__main__":
    game = sys.argv[1]
    for name in sys.argv[2:] or list(CASES):
        print(name)
        CASES[name](game)
    if failures:
        print("FAIL: %d screen checks" % len(failures))
        sys.exit(1)
    print("screens ok")
