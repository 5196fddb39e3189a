<?php
function test_browser(Tally $t, Target $s): void {}
