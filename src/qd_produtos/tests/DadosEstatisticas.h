// The product figures' and reports' tests: one product of company 1 with its
// notes and movements written month by month back from the database's own
// date (the statements count months from the server's current_date, so the
// pinned clock is set to that day). TBase is the fixture it stands on: the
// settings' one for the figures themselves, the reports' one for the screens
// and reports (qd_produtos_telas/tests/BancoEstatisticas.h).
#pragma once

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DateUtils.h>
#include <dmConfigEmpresa.h>

#include <QDate>

#include <memory>

template <class TBase>
class TDadosEstatisticas : public TBase {
protected:
    using TBase::Consultar;
    using TBase::Executar;

    static constexpr int Venda = 1, Compra = 2, TransfSaida = 5, TransfEntrada = 6;

    TDadosEstatisticas() {
        const auto hoje = Consultar(QStringLiteral("select current_date from rdb$database"));
        Hoje = DateOf(hoje.at(0).at(0).template value<TDateTime>());
        QdTeste::Relogio().Definir(Hoje + 10.0 / 24);
        for (const auto& [id, tipo] : {std::pair{Venda, "01"}, std::pair{Compra, "02"},
                                       std::pair{TransfSaida, "05"}, std::pair{TransfEntrada, "06"}})
            Executar(QStringLiteral("insert into tipos_nota (id, adescricao, atipo) values (:i, 'TIPO', :t)"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("t"), QString::fromLatin1(tipo)}});
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (7, 'DISTRIBUIDORA "
                                "SUL LTDA')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, anome) values (3, 'MARIA DAS DORES')"));
        NovoProduto(Produto, 10001);
        Personalizacao(0);
    }
    void NovoProduto(const QString& Codigo, int Id, const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, aunidade, "
                                "nprecovenda, nprecocompra) values (:i, :e, :c, 'PRODUTO DE TESTE', 'UN', 20, 10)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("e"), Empresa}, {QStringLiteral("c"), Codigo}});
    }

    // The company's customer personalisation number, as Config reads it.
    void Personalizacao(int Numero) {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, cod_cliente) values ('1', :n) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("n"), Numero}});
        Config = nullptr;
        FConfigPersonalizado = std::make_unique<TConfig>();
        FConfigPersonalizado->RecarregarParametros();
        Config = FConfigPersonalizado.get();
    }

    // Midday of day Dia of the month Meses away from the current one.
    TDateTime Mes(int Meses, int Dia = 1) const { return StartOfTheMonth(IncMonth(Hoje, Meses)) + (Dia - 1) + 0.5; }

    struct TNota {
        int Tipo = Venda;          // the note type's id
        TDateTime Data;
        double Qtde = 1;
        double Preco = 10;
        const char* Status = "E";  // the note's
        const char* Empresa = "1";
        const char* FinNFe = "1";
        double UnidTrans = 1;
        int Documento = 0;         // 0: the note's id
    };
    // A note of one line of the product; its id.
    int Nota(const TNota& N) {
        const int id = ++FNotas;
        const bool saida = N.Tipo == Venda || N.Tipo == TransfSaida;
        Executar(QStringLiteral("insert into notas (id, tipo, acodempresa, tipo_nota_id, astatus, dvenda, dentsaid, "
                                "documento, acodfornecedor, acodcliente, anomecliente, fin_nfe) values (:i, :t, :e, "
                                ":tn, :s, :dv, :de, :d, :f, :c, 'MARIA DAS DORES', :fin)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("t"), saida ? QStringLiteral("S") : QStringLiteral("E")},
                  {QStringLiteral("e"), QString::fromLatin1(N.Empresa)},
                  {QStringLiteral("tn"), N.Tipo},
                  {QStringLiteral("s"), QString::fromLatin1(N.Status)},
                  {QStringLiteral("dv"), saida ? QVariant::fromValue(N.Data) : QVariant()},
                  {QStringLiteral("de"), saida ? QVariant() : QVariant::fromValue(N.Data)},
                  {QStringLiteral("d"), N.Documento ? N.Documento : id},
                  {QStringLiteral("f"), saida ? QVariant() : QVariant(7)},
                  {QStringLiteral("c"), saida ? QVariant(3) : QVariant()},
                  {QStringLiteral("fin"), QString::fromLatin1(N.FinNFe)}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, acodempresa, astatus, nqtde, "
                                "npreco, npercdesc, nvaloripi, vr_frete, vr_frete_ct, vr_icms_st, vr_seguro, "
                                "nunid_trans, vr_liq) values (:i, :i, :p, :e, 'E', :q, :pr, 0, 0, 0, 0, 0, 0, :u, :v)"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("e"), QString::fromLatin1(N.Empresa)},
                  {QStringLiteral("q"), N.Qtde},
                  {QStringLiteral("pr"), N.Preco},
                  {QStringLiteral("u"), N.UnidTrans},
                  {QStringLiteral("v"), N.Qtde * N.Preco}});
        return id;
    }

    // A stock movement of the product: 'I' initial, 'E' in, 'S' out
    // (negative, as the stock posting stores it).
    struct TMovimento {
        const char* Tipo = "E";
        TDateTime Data;
        double Qtde = 0;
        int Setor = 1;
        const char* Nota = nullptr;  // ANUMNOTA
        int Fornecedor = 0;
        int Cliente = 0;
        const char* Observacao = "";
    };
    void Movimento(const TMovimento& M) {
        Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                                "setor_id, acodusuario, anumnota, acodfornecedor, acodcliente, aobservacao) values "
                                "(:d, '1', :p, :q, :t, :s, 1, :n, :f, :c, :o)"),
                 {{QStringLiteral("d"), QVariant::fromValue(M.Data)},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("q"), M.Qtde},
                  {QStringLiteral("t"), QString::fromLatin1(M.Tipo)},
                  {QStringLiteral("s"), M.Setor},
                  {QStringLiteral("n"), M.Nota ? QVariant(QString::fromLatin1(M.Nota)) : QVariant()},
                  {QStringLiteral("f"), M.Fornecedor ? QVariant(M.Fornecedor) : QVariant()},
                  {QStringLiteral("c"), M.Cliente ? QVariant(M.Cliente) : QVariant()},
                  {QStringLiteral("o"), QString::fromUtf8(M.Observacao)}});
    }
    void Movimento(const char* Tipo, TDateTime Data, double Qtde) { Movimento({.Tipo = Tipo, .Data = Data, .Qtde = Qtde}); }

    const QString Produto = QStringLiteral("100001");
    TDateTime Hoje;

    ~TDadosEstatisticas() override {
        if (Config == FConfigPersonalizado.get()) Config = nullptr;
    }

private:
    int FNotas = 0;
    std::unique_ptr<TConfig> FConfigPersonalizado;
};
