// fermer <title>: asks every top-level window of that title on $DISPLAY to
// close, as a window manager's close button does (WM_DELETE_WINDOW), so that
// the program ends by its own quit path. Exit 0 when a window was asked.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

static int demander(Display *ecran, Window fenetre, const char *titre, Atom protocoles, Atom fermeture)
{
    int demandes = 0;
    char *nom = nullptr;
    if (XFetchName(ecran, fenetre, &nom) && nom) {
        if (std::strcmp(nom, titre) == 0) {
            XEvent e;
            std::memset(&e, 0, sizeof e);
            e.xclient.type = ClientMessage;
            e.xclient.window = fenetre;
            e.xclient.message_type = protocoles;
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(fermeture);
            e.xclient.data.l[1] = CurrentTime;
            XSendEvent(ecran, fenetre, False, NoEventMask, &e);
            demandes = 1;
        }
        XFree(nom);
    }
    Window racine, parent, *enfants = nullptr;
    unsigned int n = 0;
    if (XQueryTree(ecran, fenetre, &racine, &parent, &enfants, &n)) {
        for (unsigned int i = 0; i < n; ++i)
            demandes += demander(ecran, enfants[i], titre, protocoles, fermeture);
        if (enfants)
            XFree(enfants);
    }
    return demandes;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fermer <title>\n");
        return 2;
    }
    Display *ecran = XOpenDisplay(nullptr);
    if (!ecran) {
        std::fprintf(stderr, "fermer: no display\n");
        return 2;
    }
    const Atom protocoles = XInternAtom(ecran, "WM_PROTOCOLS", False);
    const Atom fermeture = XInternAtom(ecran, "WM_DELETE_WINDOW", False);
    const int demandes = demander(ecran, DefaultRootWindow(ecran), argv[1], protocoles, fermeture);
    XFlush(ecran);
    XCloseDisplay(ecran);
    return demandes > 0 ? 0 : 1;
}
