\ir ../../../edoc/pdv_edoc.sql
