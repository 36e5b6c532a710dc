# The folders of src/, lowest first. A folder includes only itself and the folders before it.
set(GLIMMIX_LAYERS engine base platform data net core rules ui shop cash events garden panels level map tools app)
