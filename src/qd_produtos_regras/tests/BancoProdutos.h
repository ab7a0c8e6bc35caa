// The fixture of the product object's tests: company "1" with its settings as
// Config (codes of 4 digits, no check digit, stock checked), a station file
// without barcode reading, a session the objects write in, and helpers that
// put products, stock and lines in place behind the objects' back.
#pragma once

#include "../../qd_negocio/tests/BancoPessoas.h"

#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <uQD_Proc.h>

#include <QdTesting.h>

#include <functional>
#include <memory>

class TBancoProdutos : public TBancoPessoas {
protected:
    TBancoProdutos() {
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=False\r\n");
        Parametro(QStringLiteral("qtdedigcodproduto = 4, ldigito_verificador = 'F', lvendersemestoque = 'F', "
                                 "inc_dv_prod = 0, cod_cliente = 0, lreferenciaoucodigo = 'F', "
                                 "permite_emissao_romaneio = 'F', reservar_pedido_no_salvar = 'F'"));
        Produtos = NovoObjeto();
    }
    ~TBancoProdutos() override {
        Produtos.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }

    std::unique_ptr<TBaseProdutos> NovoObjeto() {
        return std::make_unique<TBaseProdutos>(nullptr, Sessao->Contexto(), false, 0);
    }
    // A product written directly (no checks, no digest), with a row of stock
    // in each of Setores; Outros overrides or adds columns.
    void NovoProduto(const QString& Codigo, const QVariantMap& Outros = {}, std::initializer_list<int> Setores = {1}) {
        const QString empresa = Outros.value(QStringLiteral("acodempresa"), QStringLiteral("1")).toString();
        NovaLinha(QStringLiteral("produtos"),
                  {{QStringLiteral("id"), ++FUltimoId},
                   {QStringLiteral("acodempresa"), empresa},
                   {QStringLiteral("acodproduto"), Codigo},
                   {QStringLiteral("adescricao"), QStringLiteral("PRODUTO ") + Codigo},
                   {QStringLiteral("tipoproduto"), QStringLiteral("1")},
                   {QStringLiteral("alegendaaliquota"), QStringLiteral("F")},
                   {QStringLiteral("aposicaoaliquota"), QStringLiteral("00")},
                   {QStringLiteral("lbalanco"), QStringLiteral("F")},
                   {QStringLiteral("nestoqatual"), 0},
                   {QStringLiteral("nestoqreserv"), 0}},
                  Outros);
        for (int s : Setores)
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values (:e, :p, :s)"),
                     {{QStringLiteral("e"), empresa}, {QStringLiteral("p"), Codigo}, {QStringLiteral("s"), s}});
    }
    // Available stock of a sector and of the product's total, committed.
    void DefinirEstoque(const QString& Codigo, int Setor, double Atual) {
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :a where acodproduto = :p and setor_id = :s"),
                 {{QStringLiteral("a"), Atual}, {QStringLiteral("p"), Codigo}, {QStringLiteral("s"), Setor}});
        Executar(QStringLiteral("update produtos set nestoqatual = :a where acodproduto = :p"),
                 {{QStringLiteral("a"), Atual}, {QStringLiteral("p"), Codigo}});
    }
    // What the objects wrote, read in their own (uncommitted) transaction.
    QString NaSessao(const QString& Sql) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0].AsString().trimmed();
    }

    // The message of the E that Acao raises, or "<nada>".
    template <class E>
    QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const E& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    }

    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TBaseProdutos> Produtos;
    int FUltimoId = 100;
};
