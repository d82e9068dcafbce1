\ir ../../../demo/layouts/kovra_fis_layout.sql
