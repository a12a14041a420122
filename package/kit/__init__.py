"""The notations that feature sources are written in, and the machinery that builds them."""
