-- Demo rows: the domestic sales category prints on the standard form layout.
\ir ../../layouts/layouts_categoria_venda.sql
