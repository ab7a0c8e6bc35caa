// The console's fixture with the company of the demo receipts (legal name,
// CNPJ, São Paulo) as the process-wide EmpresaAtual, which the CF-e mirror
// and the CF-e query read.
#pragma once

#include "BancoConNotas.h"

#include <dmEmpresas.h>

#include <memory>

class TBancoCFe : public TBancoConNotas {
protected:
    TBancoCFe() {
        Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, auf) "
                                "values ('1', 'COMERCIAL DE FERRAGENS SAO JOAO LTDA', 'FERRAGENS SAO JOAO', "
                                "'11222333000181', 'SP') matching (acodemp)"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
    }
    ~TBancoCFe() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }

    std::unique_ptr<TEmpresas> FEmpresas;
};
