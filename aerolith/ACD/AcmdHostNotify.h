// The host's notification nesting around the modal dialogs of commands: begin raises it and
// tells the host (notification 78), end lowers it and tells the host (79).
#pragma once

void acmdHostNotifyBegin();
// An end without a begin is logged and changes nothing.
void acmdHostNotifyEnd();
