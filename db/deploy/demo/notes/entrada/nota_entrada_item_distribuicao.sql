\ir ../../../../demo/notes/entrada/nota_entrada_item_distribuicao.sql
