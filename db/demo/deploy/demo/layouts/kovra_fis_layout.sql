\ir ../../../layouts/kovra_fis_layout.sql
