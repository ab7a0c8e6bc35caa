// The inbound layer's tests: the base's fixture (company "1" in São Paulo,
// supplier 7, products "0010" to "0030", the purchase type 2) with the other
// inbound types (3 sale return, 6 transfer in, 7 other inbound) and their
// CFOPs, use-and-consumption (1556) and fixed-asset (1551) CFOPs on the
// purchase, stock rows in sectors 1, 4 and 5, the box of 12 of "0010",
// purchases allowed without an order unless a test says otherwise, and an
// inbound screen of model 01 made of the layer.
#pragma once

#include "LancamentoTeste.h"

#include <dmPedidosCompra.h>
#include <fmCustomLanNotaFiscalEnt.h>

// No Q_OBJECT: the recovery file takes the layer's class name.
class TfrmTesteLanEnt : public TfrmCustomLanNotaFiscalEnt {
public:
    explicit TfrmTesteLanEnt(QWidget* Owner = nullptr) : TfrmCustomLanNotaFiscalEnt(Owner) {}
    QString GetEspecie() override { return QStringLiteral("N"); }
    QString GetModelo() override { return QStringLiteral("01"); }
    QString GetStatusInicial() override { return QStringLiteral("E"); }

    using TfrmCustomLanNotaFiscalEnt::cdsCPCR;
    using TfrmCustomLanNotaFiscalEnt::cdsDados;
    using TfrmCustomLanNotaFiscalEnt::cdsItens;
    using TfrmCustomLanNotaFiscalEnt::FormKeyDown;
};

class TLancamentoEntTeste : public TLancamentoTeste {
protected:
    TLancamentoEntTeste() {
        // Each entry screen's save asks the option its menu opens it by.
        for (const char* p : {"NOTASCOMPRA", "LAN_NF_OUTRAS", "LAN_NF_TRANSF", "LAN_NF_DEV_VDA", "LAN_NF_SMPL_LAN",
                              "LAN_RET_GAR_RMA"})
            Conceder(1, QLatin1String(p));
        Logar(1);
        for (const char* t : {"(3, '03', 'DEVOLUCAO DE VENDA')", "(6, '06', 'TRANSFERENCIA DE ENTRADA')",
                              "(7, '07', 'OUTRAS ENTRADAS')"})
            Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values ") + QLatin1String(t));
        for (const char* c : {"(2, '1556')", "(2, '1551')", "(3, '1202')", "(6, '1152')", "(7, '1949')"})
            Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values ") + QLatin1String(c));
        for (const char* o : {"('1556', 'USO E CONSUMO')", "('1551', 'ATIVO IMOBILIZADO')", "('1202', 'DEVOLUCAO')",
                              "('1152', 'TRANSFERENCIA')", "('1949', 'OUTRAS')"})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ") +
                     QLatin1String(o) + QStringLiteral(" matching (acodnatope)"));
        for (int s : {1, 4, 5})
            Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values (:s, 'SETOR', '1') "
                                    "matching (id)"),
                     {{QStringLiteral("s"), s}});
        for (const char* p : {"0010", "0020", "0030"})
            for (int s : {4, 5})
                Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values "
                                        "('1', :p, :s)"),
                         {{QStringLiteral("p"), QString::fromLatin1(p)}, {QStringLiteral("s"), s}});
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (90, "
                                "'0010', 'CX', 12)"));
        // A product saved without a barcode takes its code as one, which
        // would ask for the right to change its identity.
        Executar(QStringLiteral("update produtos set acodbarras = acodproduto where acodbarras is null"));
        Parametro(QStringLiteral("perm_lan_nf_sem_ped_comp = 'T', bloq_estoq_marc_prc = 'F'"));
    }
    ~TLancamentoEntTeste() override {
        delete FEnt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmCustomLanNotaFiscal& Nota() override { return Ent(); }
    // The inbound screen, open on a new note (made again by Reabrir).
    TfrmTesteLanEnt& Ent() {
        if (!FEnt) {
            FEnt = TForm::Create<TfrmTesteLanEnt>();
            FEnt->Show();
        }
        return *FEnt;
    }
    void Reabrir() {
        delete FEnt;
        FEnt = nullptr;
    }
    // The note type by its id (2 purchase, 3 sale return, 6 transfer in, 7 other).
    void TipoNota(int Id) { Nota().Dados().FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(Id); }
    // An item as the base's helper types it, then its CFOP and unit.
    void ItemEnt(const QString& Produto, double Qtde, Currency Preco, const QString& CFOP,
                 const QString& Unidade = QStringLiteral("UN")) {
        Item(Produto, Qtde, Preco);
        TDataSet& i = Nota().Itens();
        i.Edit();
        i.FieldByName(QStringLiteral("aunidade")).SetAsString(Unidade);
        i.FieldByName(QStringLiteral("cfop")).SetAsString(CFOP);
        i.Post();
    }
    // Rows as "a:b;c:d" read in the screen's own (uncommitted) transaction.
    QString NaTela(const QString& Sql) { return NaSessaoLinhas(Ent().Sessao(), Sql); }

    TfrmTesteLanEnt* FEnt = nullptr;
};
