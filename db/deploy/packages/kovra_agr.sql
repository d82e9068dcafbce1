\ir ../../packages/kovra_agr/nota_editor_receituario.sql
