// The fixture of the customer and supplier tests: company "1" in "SP" with
// its settings row as Config, a session the objects under test write in,
// message boxes recorded instead of shown, and helpers that put rows in
// place behind the objects' back.
#pragma once

#include "BancoNegocio.h"

#include <dmConfigEmpresa.h>

#include <MessageHook.h>
#include <Variants.h>

#include <QStringList>

#include <memory>
#include <utility>

class TBancoPessoas : public TBancoNegocio {
protected:
    TBancoPessoas() {
        DefinirEmpresa("1", QStringLiteral("SP"));
        Cfg = std::make_unique<TConfig>();
        Cfg->RecarregarParametros();
        Config = Cfg.get();
        // Business objects tell their caller; a box of their own would block a batch.
        SetMessageBoxHook([](const QString& Texto, const QString&, int) {
            ADD_FAILURE() << "a box was shown: " << Texto.toStdString();
            return IDOK;
        });
        Sessao = NovaSessaoIniciada();
    }
    ~TBancoPessoas() override {
        Sessao.reset();
        SetMessageBoxHook({});
        Config = nullptr;
    }

    // Changes the company settings row, then reloads Config.
    void Parametro(const QString& Atribuicao, const fb::ParamValues& Valores = {}) {
        Executar(QStringLiteral("update tabparam set ") + Atribuicao, Valores);
        Cfg->RecarregarParametros();
    }
    void NovoVendedor(int Codigo, const char* Tipo, const char* Inativo = "F") {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, inativo, acodempresa) "
                                "values (:c, 'VENDEDOR', :t, :i, '1')"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("i"), QString::fromLatin1(Inativo)}});
    }
    // A row of Tabela written directly: Padrao's columns, each value replaced
    // by Outros' where it names the column, and Outros' other columns.
    void NovaLinha(const QString& Tabela, const QList<std::pair<QString, QVariant>>& Padrao,
                   const QVariantMap& Outros) {
        QStringList colunas;
        fb::ParamValues valores;
        for (const auto& [coluna, valor] : Padrao) {
            colunas << coluna;
            valores.Set(coluna, valor);
        }
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) {
            if (!colunas.contains(it.key())) colunas << it.key();
            valores.Set(it.key(), *it);
        }
        Executar(QStringLiteral("insert into %1 (%2) values (:%3)")
                     .arg(Tabela, colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))),
                 valores);
    }
    // A customer row written directly (no checks, no digest), numbers 0.
    void NovoCliente(int Codigo, const QString& Nome, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("cliente"),
                  {{QStringLiteral("acodcliente"), Codigo},
                   {QStringLiteral("anome"), Nome},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("nnumero"), 0},
                   {QStringLiteral("nnumero2"), 0}},
                  Outros);
    }
    // A supplier row written directly: a supplier (F) of the company, country 1058, number 0.
    void NovoFornecedor(int Codigo, const QString& Nome, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("fornecedor"),
                  {{QStringLiteral("acodfornecedor"), Codigo},
                   {QStringLiteral("arazaosocial"), Nome},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("atipocadastro"), QStringLiteral("F")},
                   {QStringLiteral("cod_pais"), QStringLiteral("1058")},
                   {QStringLiteral("nnumero"), 0}},
                  Outros);
    }
    // The first column of the first committed row, as text ("<none>" without a row).
    QString Valor(const QString& Sql, const fb::ParamValues& Params = {}) {
        const QList<fb::Row> linhas = Consultar(Sql, Params);
        return linhas.isEmpty() ? QStringLiteral("<none>") : VarToStr(linhas[0][0]);
    }
    // The rows of a query as "a:b;c:d", for one comparison.
    QString Linhas(const QString& Sql, const fb::ParamValues& Params = {}) {
        QStringList linhas;
        for (const fb::Row& linha : Consultar(Sql, Params)) {
            QStringList campos;
            for (const QVariant& v : linha) campos << VarToStr(v).trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }

    std::unique_ptr<TConfig> Cfg;
    IConnectionSessionPtr Sessao;
    QStringList Mensagens;
    // What a screen passes to the objects it drives: here, the messages kept.
    const TPergunta Tela = [this](const QString& Texto, const QString& Titulo, int) {
        Mensagens << Titulo + u'|' + Texto;
        return IDOK;
    };
};
