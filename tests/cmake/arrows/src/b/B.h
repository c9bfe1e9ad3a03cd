/*
 * Declares b() for callers in other folders, such as a().
 */
#pragma once

int b();
