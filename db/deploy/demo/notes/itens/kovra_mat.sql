\ir ../../../../demo/notes/itens/kovra_mat.sql
