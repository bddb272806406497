// formprops: the host's link to the static-pressure calculation program.
#pragma once
