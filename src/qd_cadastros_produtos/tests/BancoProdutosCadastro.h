// The fixture of the product registry's business objects: the documents'
// fixture (company "1" with its settings as Config, products and their stock
// written behind the objects' back) plus the company row the objects read,
// stock sectors, a logged-on user and notes.
#pragma once

#include "../../qd_documentos_fiscais/tests/BancoDocumentos.h"

#include <dmEmpresas.h>

#include <memory>

class TBancoProdutosCadastro : public TBancoDocumentos {
protected:
    TBancoProdutosCadastro() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('1', "
                                "'FERRAGENS TESTE LTDA', 'FERRAGENS TESTE', '11222333000181', '1')"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        for (const auto& [id, nome] : {std::pair{1, "LOJA"}, std::pair{2, "DEPOSITO"}, std::pair{1000, "TRANSITO"},
                                       std::pair{1001, "DISP VDA"}, std::pair{1002, "AVARIADOS"}, std::pair{7, "VITRINE"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:i, :n, '1')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}});
        NovoUsuario(7, QStringLiteral("OPERADOR"));
        Logar(7);
    }
    ~TBancoProdutosCadastro() override { EmpresaAtual = nullptr; }

    // A note header written directly; Outros adds or overrides columns.
    void NovaNota(int Id, const char* Tipo, int TipoNotaId, const QDateTime& Data, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("tipo"), QLatin1String(Tipo)},
                   {QStringLiteral("tipo_nota_id"), TipoNotaId},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("fin_nfe"), QStringLiteral("1")},
                   {QString::fromLatin1(*Tipo == 'E' ? "dentsaid" : "dvenda"), Data},
                   {QStringLiteral("documento"), QString::number(Id)}},
                  Outros);
    }
    void NovoTipoNota(int Id, const char* Tipo) {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:i, :t, :t)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("t"), QLatin1String(Tipo)}});
    }

    std::unique_ptr<TEmpresas> FEmpresas;
};
