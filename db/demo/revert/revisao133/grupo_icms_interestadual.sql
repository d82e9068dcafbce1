DELETE FROM kovra_ven.item_grupo_icms WHERE id_item_grupo_icms IN (133201, 133202);
