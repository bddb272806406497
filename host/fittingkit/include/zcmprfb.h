// fittingkit: the user data of the pipe-quantity program that comes with the host.
#pragma once

// Takes the user data of the pipe-quantity program's older version over into the current one.
// Non-zero when the data is up to date (also when there was nothing to take over); 0 with the
// reason as the thread's last error when it could not be brought up to date.
int zcmPrfbMergeUserDataFromOldVer();
