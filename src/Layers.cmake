# The layers of the app, lowest first. Each layer includes only its own files
# and those of the layers below it, by their path from src/; the build runs
# cmake/LayerCheck.cmake over every layer and fails on an include that points up.
#   values   the core and the values: stage, errors, log, configuration, value objects, models
#   network  the web client, the response cache, the stores, the API clients, the log target, the platform
#   uikit    buttons, labels, pictures, gadgets, list renderers, pop-ups
#   shell    the app entry, the navigators and the media viewers, the managers
#   screens  the screens and the frames that hold them
#   app      the start-up object and the wiring of the app-wide services
set(APP_LAYERS values network uikit shell screens app)
set(APP_LAYER_values_DIRS tulk constants vo models core)
set(APP_LAYER_network_DIRS utils platform services)
set(APP_LAYER_uikit_DIRS common images gadgets renderers popup)
set(APP_LAYER_shell_DIRS views managers)
set(APP_LAYER_screens_DIRS screens)
set(APP_LAYER_app_DIRS app .)

set(APP_LAYER_ALLOWED_UPWARD)
