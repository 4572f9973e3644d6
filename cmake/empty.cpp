// Gives each layer library a source of its own; its modules supply the rest.
