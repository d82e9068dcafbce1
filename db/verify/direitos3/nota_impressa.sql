SELECT 1 / count(*) FROM pg_trigger WHERE tgname = 'protege_nota_impressa';
SELECT 1 / count(*) FROM kovra.contador_numeracao WHERE tabela = 'kovra_mat.nota_saida_sequencia';
