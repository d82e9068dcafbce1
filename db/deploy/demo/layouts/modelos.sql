\ir ../../../demo/layouts/modelos.sql
