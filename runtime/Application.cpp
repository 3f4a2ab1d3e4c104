// The Application's life: start-up of the heaps, the ObjectManager and the static-field block,
// the screen graphics, the midlet, the per-frame paint with its periodic collection, key
// forwarding, and the close that frees everything.
#include "runtime/Application.h"

#include <cstdlib>

#include "runtime/ClassTable.h"
#include "runtime/ConstantPool.h"
#include "runtime/Displayable.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"
#include "runtime/StaticClass.h"
#include "runtime/VirtualMemoryManager.h"

namespace runtime {

namespace {

// The periodic collection's flags (no effect beyond a normal collection).
constexpr jint kGcPaint = 1;
// Each paint starts with this white colour set on the screen graphics.
constexpr jint kPaintColor = 0xFFFFFF;
// The argument to the midlet's destroyApp.
constexpr jboolean kUnconditional = 1;

// The installed hooks, set-up and factory are file-wide, shared by any Application.
ScreenHooks screenHooks;
StaticSetUp staticSetUp;
MidletFactory midletFactory = nullptr;

// The game's block when a creator is installed, else a plain StaticClass block.
StaticClass* createBlock() {
    if (staticSetUp.createBlock != nullptr) {
        return staticSetUp.createBlock();
    }
    return createStaticBlock<StaticClass>();
}

// Gives 0 while anything is missing, for example before the screen is attached.
jint screenImageWidth(const Application* application) {
    if (application == nullptr || application->screenImage == nullptr || screenHooks.imageWidth == nullptr) {
        return 0;
    }
    return screenHooks.imageWidth(application->screenImage);
}

jint screenImageHeight(const Application* application) {
    if (application == nullptr || application->screenImage == nullptr || screenHooks.imageHeight == nullptr) {
        return 0;
    }
    return screenHooks.imageHeight(application->screenImage);
}

// Unlike the size helpers, application must be non-null. The clip covers the whole screen image.
void clipToScreen(const Application* application) {
    if (application->m_screenGraphics == nullptr || screenHooks.setClip == nullptr) {
        return;
    }
    screenHooks.setClip(application->m_screenGraphics, 0, 0, screenImageWidth(application),
                        screenImageHeight(application));
}

// Returns null when the heap cannot be initialised. The collect hook reads
// application->objectManager at call time, so a heap made before the manager still collects once
// the manager exists.
VirtualMemoryManager* createHeap(const jint size, const bool relocatable, const bool collectWhenFull,
                                 Application* application) {
    auto* heap = new VirtualMemoryManager();
    if (!heap->init(size, relocatable)) {
        delete heap;
        return nullptr;
    }
    if (!collectWhenFull) {
        // A no-op hook, so a full heap makes the allocation fail at once.
        heap->setCollectHook([](jint) {});
        return heap;
    }
    // A failed allocation collects (keeping the object under construction) and tries again.
    heap->setCollectHook([application](const jint flags) {
        if (application->objectManager != nullptr) {
            application->objectManager->gc(flags);
        }
    });
    return heap;
}

// Takes the pointer by reference so the caller's field ends null; null is accepted, which lets
// init's failure path destroy both heaps unconditionally.
void destroyHeap(VirtualMemoryManager*& heap) {
    if (heap == nullptr) {
        return;
    }
    heap->destroy();
    delete heap;
    heap = nullptr;
}

} // namespace

void Application::setScreenHooks(const ScreenHooks& hooks) {
    screenHooks = hooks;
}

void Application::setStaticSetUp(const StaticSetUp& setUp) {
    staticSetUp = setUp;
}

void Application::setMidletFactory(const MidletFactory factory) {
    midletFactory = factory;
}

// The cutter is set only when there is a current Application with an object manager and a
// non-relocatable object heap; after close clears either, it is null.
void Application::heapsChanged() {
    Application* const current = s_current;
    const bool cuts = current != nullptr && current->objectHeap != nullptr &&
                      current->objectManager != nullptr && !current->objectHeap->isRelocatable();
    s_cutter = cuts ? current : nullptr;
}

bool Application::init(const RuntimeOptions& options) {
    // Every runtime routine reaches the Application through the instance, the set-up included.
    setInstance(this);

    // A run logs each of its repeating causes once.
    forgetLoggedOnce();
    log("new MemoryManagers");
    objectHeap = createHeap(options.objectHeapSize, false, options.collectWhenFull, this);
    secondaryHeap = createHeap(options.secondaryHeapSize, true, options.collectWhenFull, this);
    if (objectHeap == nullptr || secondaryHeap == nullptr) {
        log("Application::init: the heaps cannot be created");
        destroyHeap(objectHeap);
        destroyHeap(secondaryHeap);
        return false;
    }

    log("new ObjectManager");
    objectManager = new ObjectManager();
    objectManager->application = this;
    // Must follow the manager's creation, or the cutter would stay null.
    heapsChanged();

    log("new StaticClass");
    staticClass = createBlock();

    // Per-run state is reset so a re-initialised Application starts clean.
    nameDepth = 0;
    pendingException = nullptr;
    tryRegion = 0;
    decodingBuffer = nullptr;

    log("Application::init");
    // An installed set-up replaces the plain fill entirely; loadConstantPool affects only the
    // plain path.
    if (staticSetUp.run != nullptr) {
        staticSetUp.run(staticClass);
    } else {
        initClassTable(staticClass);
        if (options.loadConstantPool) {
            loadConstantPool(staticClass);
        }
    }
    paintCounter = 0;
    return true;
}

void Application::createScreenGraphics(Object* image) {
    screenImage = image;
    log("m_screenGraphics");
    // Without the hook, m_screenGraphics is left as it was, while screenImage is already stored.
    if (screenHooks.createGraphics == nullptr) {
        log("createScreenGraphics: no Graphics for the screen");
        dumpStackTrace();
        return;
    }
    m_screenGraphics = screenHooks.createGraphics(image);
}

void Application::startApp() {
    if (midletFactory == nullptr) {
        log("Application::startApp: no midlet class");
        dumpStackTrace();
        return;
    }
    m_midlet = midletFactory();
    log("Application::startApp");
    if (m_midlet != nullptr) {
        m_midlet->startApp();
        clearStaleException("startApp");
    }
}

// Paints are skipped without a displayable or screen graphics. Example: first paint, counter 1, no
// collection; second paint, counter 2, collects and resets to 0.
void Application::paintFrame() {
    if (currentDisplayable != nullptr && m_screenGraphics != nullptr) {
        if (screenHooks.resetTranslation != nullptr) {
            screenHooks.resetTranslation(m_screenGraphics);
        }
        clipToScreen(this);
        if (screenHooks.setColor != nullptr) {
            screenHooks.setColor(m_screenGraphics, kPaintColor);
        }
        // Cleared before each paint so only this paint's own call can set it.
        paintCollected = false;
        currentDisplayable->paint(m_screenGraphics);
        clearStaleException("paint");
        ++paintCounter;
        if (paintCounter > 1 && objectManager != nullptr) {
            // Straight after the paint's own collection, with nothing made or stored since, a
            // collection would free nothing and move nothing: it is left out.
            if (!paintCollected || !objectManager->lastCollectionStands()) {
                objectManager->gc(kGcPaint);
            }
            paintCounter = 0;
        }
    }
    // The paint may have moved the clip; the host copies the whole screen afterwards.
    clipToScreen(this);
}

void Application::keyPressed(const jint keyCode) {
    if (currentDisplayable != nullptr) {
        currentDisplayable->keyPressed(keyCode);
        clearStaleException("keyPressed");
    }
}

void Application::keyReleased(const jint keyCode) {
    if (currentDisplayable != nullptr) {
        currentDisplayable->keyReleased(keyCode);
        clearStaleException("keyReleased");
    }
}

// The midlet is told to stop first, roots are cleared, then every object is freed. The manager is
// then deleted and the statics freed, the heaps go last, and heapsChanged runs after the manager
// and again after the heaps are gone.
void Application::close() {
    log("Application::close");
    log("Application::destoryMIDlet");
    if (m_midlet != nullptr) {
        m_midlet->destroyApp(kUnconditional);
    } else {
        log("m_midlet is already NULL.");
    }
    // Every object is freed below: no field may keep pointing at one.
    screenImage = nullptr;
    m_screenGraphics = nullptr;
    m_midlet = nullptr;
    decodingBuffer = nullptr;
    currentDisplayable = nullptr;
    pendingException = nullptr;

    if (staticClass != nullptr) {
        // The pool's objects are freed by the collection below, so the block must not keep
        // pointing at them.
        staticClass->constantPool = nullptr;
    }
    if (objectManager != nullptr) {
        // Before the static-field block goes, so release slots may still read statics.
        objectManager->gc(kGcFreeAll);
        std::free(objectManager->objects);
        delete objectManager;
        objectManager = nullptr;
        heapsChanged();
    }
    if (staticClass != nullptr) {
        // Reference field lists are freed before the block itself is deleted.
        freeRefFieldLists();
        delete staticClass;
        staticClass = nullptr;
    }
    // Heaps are destroyed only after every object in them has been freed.
    destroyHeap(objectHeap);
    destroyHeap(secondaryHeap);
    heapsChanged();
}

// Gives 0 with no current Application or no screen image.
jint javax_microedition_lcdui_Displayable::getWidth() {
    return screenImageWidth(Application::getInstance());
}

jint javax_microedition_lcdui_Displayable::getHeight() {
    return screenImageHeight(Application::getInstance());
}

} // namespace runtime
