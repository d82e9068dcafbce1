\ir ../../../demo/edoc/pdv_edoc.sql
