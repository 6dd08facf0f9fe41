# Imports assets/ into data/ beside the programs.
add_custom_target(snugload_data ALL)
