"""What the bag itself has to say."""

from kit.data import strings

strings({"legend_replace_fragment_lack_grid":
         "You own this legend piece already. Free %d more bag slot(s) for its materials."})
