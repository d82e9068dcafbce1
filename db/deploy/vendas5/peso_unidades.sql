-- An order's weight on the load-list screens counts a unit item as its pieces times their weight.
\ir ../../packages/kovra_ven/funcoes_romaneio.sql
