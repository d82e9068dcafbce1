SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.setor_ocorrencia_devolucao LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_entrada LIMIT 1) r;
