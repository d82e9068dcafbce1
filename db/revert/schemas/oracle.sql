DROP TABLE IF EXISTS oracle.link_routine CASCADE;
