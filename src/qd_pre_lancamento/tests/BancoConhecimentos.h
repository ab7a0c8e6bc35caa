// The fixture of the freight-bill tests: the product screens' fixture with a
// carrier, a supplier, two inbound notes with their lines and a bill object
// working in the test's session, its questions answered by Resposta.
#pragma once

#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <dmConhecimentosTransporte.h>

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>

// Company "1" with carrier 42 and supplier 7; notes 1 (300,00: lines of
// 0001 and 0002) and 2 (700,00: a line of 0003), and product 0001 of
// company "2" too; user 7 logged on.
class TBancoConhecimentos : public TBancoCadastrosProdutos {
protected:
    TBancoConhecimentos() {
        // The bill's clerk: its titles credit the carrier under the bill's option.
        NovoUsuario(61, QStringLiteral("FRETES"));
        Conceder(61, QStringLiteral("LAN_CONHE_TRANS"));
        Logar(61);
        NovoFornecedor(42, QStringLiteral("TRANSPORTES RAPIDO"),
                       {{QStringLiteral("atipocadastro"), QStringLiteral("T")},
                        {QStringLiteral("atipo"), QStringLiteral("J")},
                        {QStringLiteral("auf"), QStringLiteral("SP")}});
        NovoFornecedor(7, QStringLiteral("DISTRIBUIDORA SETE"));
        for (const char* p : {"0001", "0002", "0003"})
            NovoProduto(QString::fromLatin1(p), {{QStringLiteral("nprecocusto"), 0}});
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("nprecocusto"), 5}});
        NovaNota(1, "000001", 300);
        NovaLinha(11, 1, "0002", 200, 4, 2);
        NovaLinha(12, 1, "0001", 100, 10, 1);
        NovaNota(2, "000002", 700);
        NovaLinha(21, 2, "0003", 700, 7, 1);
        Ct = std::make_unique<TConhecimentosTransporte>(nullptr, Sessao->Contexto());
        Ct->OnPergunta = [this](const QString& Texto, const QString& Titulo, int) {
            Perguntas << Titulo + u'|' + Texto;
            return Resposta;
        };
        Ct->FindByKey(-1);
    }

    void NovaNota(int Id, const char* Documento, double Valor, const char* Tipo = "E") {
        Executar(QStringLiteral("insert into notas (id, tipo, documento, serie, modelo, acodfornecedor, anomecliente, "
                                "dvenda, valor_contabil, acodempresa) values (:i, :t, :d, '1', '55', 7, "
                                "'DISTRIBUIDORA SETE', '2026-12-01', :v, '1')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("d"), QString::fromLatin1(Documento)},
                  {QStringLiteral("v"), Valor}});
    }
    void NovaLinha(int Id, int Nota, const char* Produto, double Liquido, double Qtde, double Unid) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nvalorliquido, nqtde, "
                                "nunid_trans, vr_frete, vr_seguro, vr_despesas, nvaloripi, vr_icms_st, vr_frete_ct, "
                                "acodempresa) values (:i, :n, :p, :l, :q, :u, 0, 0, 0, 0, 0, 0, '1')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("l"), Liquido},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("u"), Unid}});
    }
    // A bill of 100,00 (model 08) by carrier 42 with Frete as payer, the two
    // notes and, when Titulo is above zero, one payable of that value.
    void Novo(const char* Frete, double Titulo = 100) {
        Ct->Append();
        TDataSet& d = Ct->GetDataSet();
        Ct->SetModelo(QStringLiteral("08"));
        Ct->SetDocumento(QStringLiteral("001234"));
        Ct->SetTransportadoraID(42);
        d.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1353"));
        d.FieldByName(QStringLiteral("FRETE")).SetAsString(QString::fromLatin1(Frete));
        d.FieldByName(QStringLiteral("VR_FRETE")).SetAsFloat(100);
        d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsFloat(100);
        d.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(12);
        d.Post();
        Ct->LancarNota(QStringLiteral("000001"), QStringLiteral("1"), 7, QStringLiteral("55"));
        Ct->LancarNota(QStringLiteral("000002"), QStringLiteral("1"), 7, QStringLiteral("55"));
        if (Titulo > 0) NovoTitulo(Titulo);
    }
    void NovoTitulo(double Valor, const char* Documento = "123") {
        TClientDataSet& t = Ct->GetContasPagar();
        t.Append();
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QString::fromLatin1(Documento));
        t.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QStringLiteral("A"));
        t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsFloat(Valor);
        t.Post();
    }
    int Gravar() {
        const int falhas = Ct->ApplyUpdates();
        if (falhas == 0) Sessao->CommitRetaining();
        return falhas;
    }
    int Id() { return Ct->GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger(); }
    QString Custos() {
        return Linhas(QStringLiteral("select acodempresa, acodproduto, nprecocusto, nfrete, npercicmsfrete from "
                                     "produtos order by acodempresa, acodproduto"));
    }
    QString FretePorItem() { return Linhas(QStringLiteral("select id, vr_frete_ct from notas_items order by id")); }
    QString Conta() {
        return Linhas(QStringLiteral("select nome, saldo from contas where nome = 'F/0042'"));
    }

    std::unique_ptr<TConhecimentosTransporte> Ct;
    QStringList Perguntas;
    int Resposta = IDYES;
};
