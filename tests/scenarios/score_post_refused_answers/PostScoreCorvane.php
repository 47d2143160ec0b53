Done

