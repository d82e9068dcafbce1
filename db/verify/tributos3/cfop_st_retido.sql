-- fails (division by zero) while an ST-retained sale to another state takes no valid CFOP
SELECT 1 / (kovra_fis.cfop_operacao('5405', 2, false, false) = '6404')::int;
