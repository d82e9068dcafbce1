SELECT cnpj, uf FROM kovra_fin.agencia WHERE false;
