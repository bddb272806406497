// syskit: the host's shared system settings of the routing and editing commands.
