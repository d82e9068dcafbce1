SELECT 1/count(*) FROM kovra.traducao_erro WHERE padrao = 'ORA-00001';
