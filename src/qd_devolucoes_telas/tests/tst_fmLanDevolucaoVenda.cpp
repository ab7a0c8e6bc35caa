// The sales return screen: a customer's NF-e found by its key, its lines
// moved into the return, a bad quantity refused keeping the line, the save
// writing the return and calling the voucher hook, a save the rules refuse
// keeping everything on screen.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <Math.h>
#include <dmConfig.h>
#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaMotivosDevolucoes.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgPesquisaRMA.h>
#include <fmLanDevolucaoVenda.h>
#include <DBGrids.h>
#include <ActnList.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace tst_fmLanDevolucaoVenda_impl {

const QString Chave = QStringLiteral("35261211222333000181550010000007891000007891");

class LanDevolucaoVendaTeste : public TBancoDevolucoesTelas {
protected:
    LanDevolucaoVendaTeste() {
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LAN_DEV_VENDA', 'DEV')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (8, 'LAN_DEV_VENDA', 'T', 'T', 'T', 'T', 'T', "
                                "'T')"));
        // The reason gives credit, which the credit's own right puts in.
        Conceder(8, QStringLiteral("MAN_CREDITOS"));
        Logar(8);
        for (int p : {101, 102}) {
            // Hammers, of their NCM: the return's note needs one.
            Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade, linativo, "
                                    "class_fiscal) values (:p, '1', :d, 'UN', 'F', '82052000')"),
                     {{QStringLiteral("p"), p}, {QStringLiteral("d"), QStringLiteral("MARTELO %1").arg(p)}});
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values ('1', :p, 3, 0)"),
                     {{QStringLiteral("p"), p}});
        }
        Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                                "gera_credito, emite_nfe, exige_rma, estorna_comissao, cancela_solicit_compra) values (5, '1', '5', "
                                "'DEFEITO', 3, 'T', 'F', 'F', 'T', 'T')"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, chave_acesso, "
                                "astatus, dvenda, acodcliente, acgc, valor_contabil) values (900, '1', 'S', '55', 789, "
                                "'1', :k, 'E', '2026-12-10 10:00', 10, '52998224725', 150)"),
                 {{QStringLiteral("k"), Chave}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                                "nvalordesc, vr_frete, qtde_dev, astatus, aunidade) values "
                                "(9001, 900, 1, '101', 2, 60, 120, 12, 4, 0, 'E', 'UN')"));
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                                "nvalordesc, vr_frete, qtde_dev, astatus, aunidade) values "
                                "(9002, 900, 2, '102', 1, 30, 30, 3, 1, 0, 'E', 'UN')"));
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (1, 900, '00', 150)"));
        // The note in the customer's name comes from its supplier record.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acpf) values (60, "
                                "'1', 'MARIA', '529.982.247-25')"));
    }
    // The reason's code typed and the field left.
    static void Motivo(TfrmLanDevolucaoVenda* F, const QString& Codigo) {
        F->edtCodMotivo->setText(Codigo);
        Q_EMIT F->edtCodMotivo->editingFinished();
    }
    // Customer, reason and the NF-e by its key, as the operator fills them.
    TfrmLanDevolucaoVenda* Preparada() {
        auto* f = Abrir<TfrmLanDevolucaoVenda>();
        f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
        f->ClienteDigitado();
        Motivo(f, QStringLiteral("5"));
        f->cboModeloDocumento->setCurrentIndex(2);
        f->cboCampoDocFiscal->setCurrentIndex(0);
        f->edtFiltroChaveAcesso->setText(Chave);
        f->btnPesquisarCupom->click();
        return f;
    }
    // The search dialog of type T answers with its row whose Coluna is
    // Valor, after searching by field Campo for Texto.
    template <class T>
    void Escolher(int Campo, const QString& Texto, const char* Coluna, const QVariant& Valor) {
        FModal.Esperar([=](TForm& Form) {
            auto* d = dynamic_cast<T*>(&Form);
            if (!d) {
                ADD_FAILURE() << "another dialog: " << Form.metaObject()->className();
                return int(mrCancel);
            }
            if (Campo >= 0) d->cboCampo->setCurrentIndex(Campo);
            d->edtWhat->SetText(Texto);
            d->btnPesquisar->Click();
            if (!d->Query1.Active() || !d->Query1.Locate(QLatin1String(Coluna), Valor)) {
                ADD_FAILURE() << Coluna << " " << Valor.toString().toStdString() << " not listed; active "
                              << d->Query1.Active() << ", rows " << d->Query1.RecordCount();
                return int(mrCancel);
            }
            d->template findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(d->ModalResult());
        });
    }
    // The field a column of the screen's grids shows (the payments' by its
    // place, none of them hidden).
    static QString Campo(TDBGrid* Grade, int Coluna) {
        if (Grade->objectName() == QLatin1String("dbgItems")) return TfrmLanDevolucaoVenda::CampoItens(Coluna);
        if (Grade->objectName() == QLatin1String("dbgNotasItems"))
            return TfrmLanDevolucaoVenda::CampoNotasItems(Coluna);
        return Grade->Columns()[Coluna].FieldName();
    }
    // Where the grid shows that column now; -1 when hidden.
    static int Visivel(TDBGrid* Grade, int Coluna) {
        const QString campo = Campo(Grade, Coluna);
        for (int c = 0; c < Grade->model()->columnCount(); ++c)
            if (Grade->Model().ColumnAt(c)->FieldName() == campo) return c;
        return -1;
    }
    static bool Oculta(TDBGrid* Grade, int Coluna) { return Visivel(Grade, Coluna) < 0; }
    static int Contar(TDBGrid* Grade) { return Grade->model()->rowCount(); }
    static QModelIndex Indice(TDBGrid* Grade, int Linha, int Coluna) {
        return Grade->model()->index(Linha, Visivel(Grade, Coluna));
    }
    // What the grid shows in that cell.
    static QString Texto(TDBGrid* Grade, int Linha, int Coluna) { return Indice(Grade, Linha, Coluna).data().toString(); }
    // The cell typed in as the operator does and the edit ended.
    static void Digitar(TDBGrid* Grade, int Linha, int Coluna, const QString& Valor) {
        Grade->model()->setData(Indice(Grade, Linha, Coluna), Valor, Qt::EditRole);
        QCoreApplication::processEvents();
    }
    static QString Coluna(TDBGrid* Grade, int Coluna) {
        QStringList c;
        for (int r = 0; r < Contar(Grade); ++r) c << Texto(Grade, r, Coluna);
        return c.join(u' ');
    }
    // The footer under a column of the return's grid.
    static QString Rodape(TDBGrid* Grade, int Coluna) {
        return Grade->TextoRodape(Grade->Columns()[Grade->Columns().IndexOf(Campo(Grade, Coluna))]);
    }
    QdTeste::TModalRoteirizado FModal;
    QString Linhas(const QString& Sql) {
        QStringList r;
        for (const auto& l : Consultar(Sql)) {
            QStringList c;
            for (const QVariant& v : l) c << v.toString().trimmed();
            r << c.join(u':');
        }
        return r.join(u';');
    }
};

}  // namespace tst_fmLanDevolucaoVenda_impl

using namespace tst_fmLanDevolucaoVenda_impl;

TEST_F(LanDevolucaoVendaTeste, ReturnTypedAndSavedCallsTheVoucherHook) {
    Executar(QStringLiteral("update cliente set afone = '1932345678' where acodcliente = 10"));
    auto* f = Preparada();
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(f->edtFone->text(), QStringLiteral("1932345678"));
    ASSERT_EQ(Contar(f->dbgNotasItems), 2);
    f->dbgNotasItems->selectRow(0);
    f->btnAdicionar->click();
    EXPECT_EQ(Contar(f->dbgNotasItems), 1);
    f->btnAdicionarTodos->click();
    ASSERT_EQ(Contar(f->dbgItems), 2);
    // One of the two hammers: 60,00 less 6,00 off plus 2,00 of freight.
    Digitar(f->dbgItems, 0, TfrmLanDevolucaoVenda::colDevolver, QStringLiteral("1"));
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("56,00"));
    // The footer sums the lines under their columns.
    EXPECT_EQ(Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("84,00"));
    EXPECT_EQ(Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colRessarcivel), QStringLiteral("84,00"));
    EXPECT_EQ(Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colNaoRessarcivel), QStringLiteral("0,00"));
    // Each line names its sale as the operator knows it, not by its row.
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colDocumento), QStringLiteral("NF-e 789/1 NF-e 789/1"));
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda"));

    int comprovante = 0;
    f->AoEmitirComprovante = [&](int Id) { comprovante = Id; };
    f->AtualizarAcoes();
    ASSERT_TRUE(f->actDataSetPost->Enabled());
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select id, cast(valor as double precision), credito_gerado from devolucoes")),
              QStringLiteral("%1:84:T").arg(comprovante));
    EXPECT_EQ(Linhas(QStringLiteral("select nota_item_id, cast(nqtde as double precision), cast(nsubtotal as double precision) from devolucoes_items order by id")),
              QStringLiteral("9001:1:56;9002:1:28"));
    // A blank return follows.
    EXPECT_EQ(Contar(f->dbgItems), 0);
    EXPECT_TRUE(f->edtCpfCnpj->text().isEmpty());
}

TEST_F(LanDevolucaoVendaTeste, BadInputIsRefusedInPortugueseAndLosesNothing) {
    auto* f = Preparada();
    f->btnAdicionarTodos->click();
    ASSERT_EQ(Contar(f->dbgItems), 2);
    Digitar(f->dbgItems, 0, TfrmLanDevolucaoVenda::colDevolver, QStringLiteral("3"));
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Quantidade informada inválida: Deve ser menor ou igual a quantidade disponível (2,00)."));
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colDevolver), QStringLiteral("2,000"));
    // Another station returns the whole sale first: the save is refused and
    // the screen keeps the return as typed.
    Executar(QStringLiteral("update notas_items set qtde_dev = nqtde where nota_id = 900"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Não foi possível gravar a devolução (etapa \"itens\")")))
        << Caixas.Ultima().Texto.toStdString();
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_recusa"));
    EXPECT_EQ(Contar(f->dbgItems), 2);
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("0"));
}

// An RMA typed brings its sale and its product's line (one unit) into the
// return, and the return carries it to the save; an RMA that cannot come
// back with this customer and reason is refused in Portuguese.
TEST_F(LanDevolucaoVendaTeste, RmaTypedLoadsItsSaleLineOrIsRefused) {
    const struct {
        int Numero, Cliente;
        const char *Status, *Finalidade;
    } rmas[] = {{77, 10, "1", "2"}, {78, 11, "1", "2"}, {79, 10, "2", "2"}, {80, 10, "1", "1"}};
    for (const auto& r : rmas)
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, cliente_id, "
                                "motivo_id, nota_venda_id, chave_acesso_venda, dh_abertura) values (:n, :n, '1', :s, "
                                ":f, '101', :c, null, 900, :k, '2026-12-11 09:00')"),
                 {{QStringLiteral("n"), r.Numero},
                  {QStringLiteral("s"), QString::fromLatin1(r.Status)},
                  {QStringLiteral("f"), QString::fromLatin1(r.Finalidade)},
                  {QStringLiteral("c"), r.Cliente},
                  {QStringLiteral("k"), tst_fmLanDevolucaoVenda_impl::Chave}});
    Executar(QStringLiteral("update notas_items set nvr_comissao_vend = 10, nvr_comissao_corr = 0.07 where id = 9001"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
    f->ClienteDigitado();
    Motivo(f, QStringLiteral("5"));
    const struct {
        const char* Numero;
        const char* Recusa;
    } recusas[] = {
        {"99", "RMA não cadastrado"},
        {"78", "O cliente informado não corresponde ao cliente informado no RMA."},
        {"79", "Não é possível informar um RMA que não esteja aguardando entrada de mercadoria"},
        {"80", "O motivo da devolução está configurado para GERAR CRÉDITO, entretanto o RMA tem como finalidade, "
               "enviar para conserto. Verifique e tente novamente"},
    };
    for (const auto& r : recusas) {
        f->edtNumRMA->setText(QString::fromLatin1(r.Numero));
        try {
            f->RmaDigitado();
            ADD_FAILURE() << r.Numero << " taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.Recusa));
        }
        EXPECT_EQ(Contar(f->dbgItems), 0);
    }
    f->edtNumRMA->setText(QStringLiteral("77"));
    f->RmaDigitado();
    EXPECT_EQ(f->cboModeloDocumento->currentIndex(), 2);  // NF-e, by the key's model
    EXPECT_EQ(f->edtFiltroChaveAcesso->text(), tst_fmLanDevolucaoVenda_impl::Chave);
    ASSERT_EQ(Contar(f->dbgItems), 1);
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colCodigo), QStringLiteral("101"));
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colDevolver), QStringLiteral("1,000"));
    // Half of the line's commissions, the seller's 10,00 and the broker's
    // 0,07 (0,035), each shown truncated.
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colComissaoVend), QStringLiteral("5,00"));
    EXPECT_EQ(Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colComissaoCorr), QStringLiteral("0,03"));
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_rma"));
    EXPECT_EQ(Contar(f->dbgNotasItems), 1);
    EXPECT_EQ(f->Devolucao().RmaId, QVariant(77));
}

// A sale whose delivery came back returns whole: the operator confirms and
// every line enters the return; declining loads nothing.
TEST_F(LanDevolucaoVendaTeste, SaleWhoseDeliveryCameBackReturnsWhole) {
    Executar(QStringLiteral("insert into entregas (id, numero, status, nota_id, caixa_id) values (41, 41, 'D', 900, 4)"));
    for (const int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        Caixas.Responder(resposta);
        auto* f = Preparada();
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Devolução por entrega devolvida"));
        EXPECT_EQ(Contar(f->dbgItems), resposta == IDYES ? 2 : 0);
        EXPECT_EQ(Contar(f->dbgNotasItems), 0);
        Caixas.Limpar();
    }
}

// Under a reason that issues the note: a customer without a valid NF-e
// e-mail is asked about first (No saves nothing); after the commit an
// authorised note's DANFE is printed (the tool's flag on while the company
// does not e-mail the XML) and its XML e-mailed when the address is valid; a
// note left pending is neither.
TEST_F(LanDevolucaoVendaTeste, AnAuthorisedNoteIsPrintedAndMailedAfterTheSave) {
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1.202', 'DEVOLUCAO DE VENDA')"));
    Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = 'T', cfop_dentro_trib = '1202', "
                            "cfop_fora_trib = '1202', tipo_nota_id = 3 where id = 5"));
    // The reasons' note type: an inbound return of series 1 and the
    // return CFOPs the reasons name.
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, serie_default_nfe, cst_pis, "
                "cst_cofins, cst_ipi, emitir_dev_proprio_nome) values (3, '03', 'DEVOLUCAO DE VENDA', 1, "
                "'98', '98', '49', 'F') matching (id)"));
    for (const char* cfop : {"1.202", "2.202", "1.411", "2.411"})
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (3, :c)"),
             {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
    QStringList feito;
    // One unit of the first line, the rest of the sale kept for the next save.
    const auto gravar = [&](bool Autoriza) {
        auto* f = Preparada();
        f->dbgNotasItems->selectRow(0);
        f->btnAdicionar->click();
        Digitar(f->dbgItems, 0, TfrmLanDevolucaoVenda::colDevolver, QStringLiteral("1"));
        f->EnviarNFe = [Autoriza](int) {
            if (!Autoriza) throw EInvalidOperation(QStringLiteral("Rejeição 225: Falha no Schema XML"));
        };
        f->ImprimirDanfe = [&](int Nota, bool Iex) { feito << QStringLiteral("danfe %1 %2").arg(Nota).arg(Iex ? "iex" : "-"); };
        f->EnviarEmailNFe = [&](int Nota) { feito << QStringLiteral("email %1").arg(Nota); };
        f->AoEmitirComprovante = [](int) {};
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    };
    const auto nota = [this] { return Linhas(QStringLiteral("select max(nota_id) from devolucoes")); };
    const QString semEmail = QStringLiteral("O e-mail de NF-e do cliente (campo \"E-mail NF-e\" do cadastro) é "
                                            "inválido ou não está cadastrado\r\nIsso impossibilitará o envio do XML "
                                            "da NF-e pro cliente\r\nDeseja continuar mesmo assim?");

    // A company that does not e-mail the XML is not asked about an address
    // it will never use.
    Caixas.Limpar();
    gravar(true);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
    EXPECT_EQ(feito, QStringList{QStringLiteral("danfe %1 iex").arg(nota())});

    // One that does is asked, naming the field; "Não" keeps the return unsaved.
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, enviar_xml_nfe_por_email) values ('1', 'T') "
                            "matching (acodempresa)"));
    feito.clear();
    Caixas.Responder(IDNO);
    gravar(true);
    EXPECT_EQ(Caixas.Ultima().Texto, semEmail);
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("1"));
    EXPECT_TRUE(feito.isEmpty());

    Caixas.Responder(IDYES);
    gravar(true);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
    EXPECT_EQ(feito, QStringList{QStringLiteral("danfe %1 -").arg(nota())});

    // The customer's supplier now has an address, and the XML goes.
    Executar(QStringLiteral("update fornecedor set email_nfe = 'maria@exemplo.com.br'"));
    Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
    feito.clear();
    Caixas.Limpar();
    gravar(true);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(feito, (QStringList{QStringLiteral("danfe %1 -").arg(nota()), QStringLiteral("email %1").arg(nota())}));

    feito.clear();
    Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
    gravar(false);
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("4"));
    EXPECT_TRUE(feito.isEmpty());
}

// Where the company issues packing slips the model list offers "Romaneio":
// the key gives way to "N° Caixa", and the slip is found by number, series
// and cash desk.
TEST_F(LanDevolucaoVendaTeste, APackingSlipIsSearchedByNumberSeriesAndCashDesk) {
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, sestacao, astatus, "
                            "fin_cupom, dvenda, acodcliente, acgc, valor_contabil) values (930, '1', 'S', '00', 77, '1', "
                            "2, 'E', '1', '2026-12-11 16:40', 10, '52998224725', 60)"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                            "nvalordesc, vr_frete, qtde_dev, astatus, aunidade) values "
                            "(9301, 930, 1, '101', 1, 60, 60, 0, 0, 0, 'E', 'UN')"));
    for (const bool romaneio : {false, true}) {
        SCOPED_TRACE(romaneio);
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, permite_emissao_romaneio) values ('1', :r) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("r"), romaneio ? QStringLiteral("T") : QStringLiteral("F")}});
        auto* f = Abrir<TfrmLanDevolucaoVenda>();
        EXPECT_EQ(f->cboModeloDocumento->findText(QStringLiteral("Romaneio")), romaneio ? 4 : -1);
    }
    auto* f = qobject_cast<TfrmLanDevolucaoVenda*>(FForm.data());
    ASSERT_TRUE(f);
    f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
    f->ClienteDigitado();
    Motivo(f, QStringLiteral("5"));
    f->cboModeloDocumento->setCurrentIndex(4);
    EXPECT_TRUE(f->edtNumCx->isVisible());
    EXPECT_FALSE(f->edtFiltroChaveAcesso->isVisible());
    f->edtFiltroNumDocumento->setText(QStringLiteral("77"));
    f->cboFiltroNumSerie->setEditText(QStringLiteral("1"));
    f->edtNumCx->setText(QStringLiteral("3"));
    f->btnPesquisarCupom->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Documento de venda não encontrado"));
    EXPECT_EQ(Contar(f->dbgNotasItems), 0);
    f->edtNumCx->setText(QStringLiteral("2"));
    f->btnPesquisarCupom->click();
    ASSERT_EQ(Contar(f->dbgNotasItems), 1);
    EXPECT_EQ(f->Documento().NotaId, 930);
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_romaneio"));
    f->cboModeloDocumento->setCurrentIndex(2);
    EXPECT_FALSE(f->edtNumCx->isVisible());
    EXPECT_TRUE(f->edtFiltroChaveAcesso->isVisible());

    // The customer's documents, searched with F3: the slip chosen fills its
    // model, number, series and cash desk; the operator then searches.
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (61, '01', 'VENDA')"));
    Executar(QStringLiteral("update notas set tipo_nota_id = 61 where id = 930"));
    f->edtFiltroNumDocumento->clear();
    f->cboFiltroNumSerie->setEditText(QString());
    f->edtNumCx->clear();
    Escolher<TfrmDlgPesquisaNotaSaida>(-1, QString(), "id", 930);
    f->edtFiltroChaveAcesso->setFocus();
    QTest::keyClick(f->edtFiltroChaveAcesso, Qt::Key_F3);
    EXPECT_EQ(FModal.Executados(), 1);
    EXPECT_EQ(f->cboModeloDocumento->currentText(), QStringLiteral("Romaneio"));
    EXPECT_EQ(f->cboCampoDocFiscal->currentIndex(), 1);
    EXPECT_EQ(f->edtFiltroNumDocumento->text(), QStringLiteral("000077"));
    EXPECT_EQ(f->cboFiltroNumSerie->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->edtNumCx->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->edtFiltroChaveAcesso->text().isEmpty());
    f->btnPesquisarCupom->click();
    EXPECT_EQ(f->Documento().NotaId, 930);
}

// Each model decides the field its document is named by and how many digits
// its number shows; the search reads only the chosen field, whatever the
// other still holds.
TEST_F(LanDevolucaoVendaTeste, TheModelChoosesTheFieldAndTheSearchReadsOnlyIt) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, permite_emissao_romaneio) values ('1', 'T') "
                            "matching (acodempresa)"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    const struct {
        int Modelo, Campo;
        bool Livre;
        const char* Numero;
    } casos[] = {{2, 0, true, "000000077"}, {0, 0, true, "000077"}, {1, 0, true, "000000077"}, {4, 1, false, "000077"}};
    // The screen opens on the CF-e: each case changes the model.
    ASSERT_EQ(f->cboModeloDocumento->currentIndex(), 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        // The operator had picked the other field: applying a model resets it.
        f->cboCampoDocFiscal->setCurrentIndex(1 - c.Campo);
        f->cboModeloDocumento->setCurrentIndex(c.Modelo);
        EXPECT_EQ(f->cboCampoDocFiscal->currentIndex(), c.Campo);
        EXPECT_EQ(f->cboCampoDocFiscal->isEnabled(), c.Livre);
        EXPECT_EQ(f->edtFiltroChaveAcesso->isVisible(), c.Campo == 0);
        EXPECT_EQ(f->edtFiltroNumDocumento->isVisible(), c.Campo == 1);
        f->cboCampoDocFiscal->setCurrentIndex(1);
        f->edtFiltroNumDocumento->clear();
        f->edtFiltroNumDocumento->setFocus();
        QTest::keyClicks(f->edtFiltroNumDocumento, QStringLiteral("7x7"));
        f->cboFiltroNumSerie->setFocus();
        EXPECT_EQ(f->edtFiltroNumDocumento->text(), QLatin1String(c.Numero));
        EXPECT_EQ(f->edtFiltroNumDocumento->maxLength(), qstrlen(c.Numero));
    }
    f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
    f->ClienteDigitado();
    Motivo(f, QStringLiteral("5"));
    // The NF-e 789 of series 1 with a key half typed before, and the other way round.
    const struct {
        int Campo;
        const char *Chave, *Numero, *Erro;
    } buscas[] = {{1, "3526121122", "789", ""},
                  {0, "3526121122", "789", "A chave de acesso deve conter 44 caracteres. Verifique e tente novamente"},
                  {1, "", "", "O número do documento não foi informado. Verifique e tente novamente"}};
    for (const auto& b : buscas) {
        SCOPED_TRACE(b.Campo);
        f->cboModeloDocumento->setCurrentIndex(2);
        f->cboCampoDocFiscal->setCurrentIndex(0);
        f->edtFiltroChaveAcesso->setText(QLatin1String(b.Chave));
        f->cboCampoDocFiscal->setCurrentIndex(1);
        f->edtFiltroNumDocumento->setText(QLatin1String(b.Numero));
        f->cboFiltroNumSerie->setEditText(QStringLiteral("1"));
        f->cboCampoDocFiscal->setCurrentIndex(b.Campo);
        const auto caixas = Caixas.Caixas().size();
        f->btnPesquisarCupom->click();
        if (*b.Erro) {
            ASSERT_EQ(Caixas.Caixas().size(), caixas + 1);
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(b.Erro));
        } else {
            EXPECT_EQ(Caixas.Caixas().size(), caixas);
            EXPECT_EQ(f->Documento().NotaId, 900);
        }
    }
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_campo"));
}

// Each model offers its series: the active SAT serials for the CF-e, the
// series of the company's recent notes for the NF-e, the first one chosen;
// one typed is digits only.
TEST_F(LanDevolucaoVendaTeste, EachModelOffersItsSeries) {
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (1, '900004019', 'F')"));
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (2, '900004020', 'F')"));
    Executar(QStringLiteral("update notas set dvenda = current_date - 1 where id = 900"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    const auto series = [f] {
        QStringList s;
        for (int i = 0; i < f->cboFiltroNumSerie->count(); ++i) s << f->cboFiltroNumSerie->itemText(i);
        return s.join(u' ');
    };
    f->cboModeloDocumento->setCurrentIndex(0);
    EXPECT_EQ(series(), QStringLiteral("900004020 900004019"));
    EXPECT_EQ(f->cboFiltroNumSerie->currentText(), QStringLiteral("900004020"));
    f->cboModeloDocumento->setCurrentIndex(2);
    EXPECT_EQ(series(), QStringLiteral("1"));
    f->cboModeloDocumento->setCurrentIndex(3);
    EXPECT_EQ(series(), QString());
    f->cboFiltroNumSerie->setFocus();
    f->cboFiltroNumSerie->setEditText(QString());
    QTest::keyClicks(f->cboFiltroNumSerie, QStringLiteral("1a-2"));
    EXPECT_EQ(f->cboFiltroNumSerie->currentText(), QStringLiteral("12"));
}

// Ctrl+P shows the sale's payments and focuses them, Ctrl+I the lines and
// then the return's grid and back, Ctrl+M the model combo.
TEST_F(LanDevolucaoVendaTeste, FocusKeysMoveBetweenTheDocumentAndTheReturn) {
    Executar(QStringLiteral("insert into pos (id, nome, serial) values (3, 'POS BALCAO', 'SN-88')"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, num_aut, pos_id) values "
                            "(2, 900, '03', 0, '123456', 'A1B2', 3)"));
    auto* f = Preparada();
    ASSERT_EQ(Contar(f->dbgNotasPgtos), 2);
    EXPECT_EQ(Texto(f->dbgNotasPgtos, 0, 0) + " " + Texto(f->dbgNotasPgtos, 0, 2),
              QStringLiteral("00 150,00"));
    EXPECT_EQ(QStringList({Texto(f->dbgNotasPgtos, 1, 4), Texto(f->dbgNotasPgtos, 1, 5),
                           Texto(f->dbgNotasPgtos, 1, 6), Texto(f->dbgNotasPgtos, 1, 7)})
                  .join(u' '),
              QStringLiteral("123456 A1B2 POS BALCAO SN-88"));
    f->edtCpfCnpj->setFocus();
    const struct {
        Qt::Key Tecla;
        QWidget* Foco;
        QWidget* Pagina;
    } passos[] = {
        {Qt::Key_P, f->dbgNotasPgtos, f->dbgNotasPgtos},
        {Qt::Key_I, f->dbgNotasItems, f->dbgNotasItems},
        {Qt::Key_I, f->dbgItems, f->dbgNotasItems},
        {Qt::Key_I, f->dbgNotasItems, f->dbgNotasItems},
        {Qt::Key_M, f->cboModeloDocumento, f->dbgNotasItems},
        {Qt::Key_F, f->edtFiltroItens, f->dbgNotasItems},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(QKeySequence(p.Tecla).toString().toStdString());
        QWidget* foco = f->focusWidget();
        ASSERT_TRUE(foco);
        QTest::keyClick(foco, p.Tecla, Qt::ControlModifier);
        EXPECT_EQ(f->focusWidget(), p.Foco) << (f->focusWidget() ? f->focusWidget()->objectName().toStdString() : "");
        EXPECT_EQ(f->pgcDocVenda->currentWidget(), p.Pagina);
    }
    f->actFocoFormasPgto->Execute();
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_pagamentos"));
}

// The item filter narrows the document's lines by the field its key chose
// (F4 code, F5 reference, F6 bar code, F7 description, while the filter has
// the focus); Esc shows them all again. The line added is the one shown.
TEST_F(LanDevolucaoVendaTeste, ItemFilterShowsTheLinesOfTheChosenField) {
    Executar(QStringLiteral("update produtos set areferencia = 'REF-' || acodproduto, acodbarras = '78900000' || "
                            "acodproduto"));
    auto* f = Preparada();
    ASSERT_EQ(Contar(f->dbgNotasItems), 2);
    f->edtFiltroItens->setFocus();
    const struct {
        Qt::Key Tecla;
        const char* Texto;
        int Campo, Tamanho;
        const char* Codigos;
    } casos[] = {
        {Qt::Key_F4, "02", 0, 10, "102"},          {Qt::Key_F5, "ref-101", 1, 100, "101"},
        {Qt::Key_F6, "78900000102", 2, 14, "102"}, {Qt::Key_F6, "ref", 2, 14, "101 102"},
        {Qt::Key_F7, "martelo 10", 3, 55, "101 102"}, {Qt::Key_F7, "xyz", 3, 55, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QTest::keyClick(f->edtFiltroItens, c.Tecla);
        EXPECT_EQ(f->cboFiltroItens->currentIndex(), c.Campo);
        EXPECT_EQ(f->edtFiltroItens->maxLength(), c.Tamanho);
        EXPECT_TRUE(f->edtFiltroItens->text().isEmpty());
        QTest::keyClicks(f->edtFiltroItens, QLatin1String(c.Texto));
        EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QLatin1String(c.Codigos));
    }
    QTest::keyClick(f->edtFiltroItens, Qt::Key_Escape);
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QStringLiteral("101 102"));
    QTest::keyClick(f->edtFiltroItens, Qt::Key_F5);
    QTest::keyClicks(f->edtFiltroItens, QStringLiteral("REF-102"));
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_filtro"));
    f->dbgNotasItems->selectRow(0);
    f->btnAdicionar->click();
    ASSERT_EQ(f->Itens().size(), 1);
    EXPECT_EQ(f->Itens()[0].Produto, QStringLiteral("102"));
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QString());
    f->LimparFiltroItens();
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QStringLiteral("101"));
}

// A click on a title sorts by it, the next one the other way; the rows
// stay tied to their lines: the row shown first is the one added or changed.
TEST_F(LanDevolucaoVendaTeste, TitleClicksSortBothGrids) {
    auto* f = Preparada();
    QHeaderView* doc = f->dbgNotasItems->horizontalHeader();
    const int codigo = Visivel(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo);
    doc->sectionClicked(codigo);
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QStringLiteral("101 102"));
    doc->sectionClicked(codigo);
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QStringLiteral("102 101"));
    TColumns& cols = f->dbgNotasItems->Columns();
    EXPECT_EQ(f->dbgNotasItems->SortMarker(cols[TfrmLanDevolucaoVenda::colDocCodigo]), smDown);
    EXPECT_EQ(f->dbgNotasItems->SortMarker(cols[TfrmLanDevolucaoVenda::colDocDescricao]), smNone);
    f->dbgNotasItems->selectRow(0);
    f->btnAdicionar->click();
    f->btnAdicionarTodos->click();
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colCodigo), QStringLiteral("102 101"));
    // By the value after discount and freight: 28,00 below 112,00.
    f->dbgItems->horizontalHeader()->sectionClicked(Visivel(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal));
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("28,00 112,00"));
    Digitar(f->dbgItems, 1, TfrmLanDevolucaoVenda::colDevolver, QStringLiteral("1"));
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("28,00 56,00"));
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colCodigo), QStringLiteral("102 101"));
    f->dbgItems->horizontalHeader()->sectionClicked(Visivel(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal));
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal), QStringLiteral("56,00 28,00"));
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_ordem"));
}

// The station keeps the model searched and the filter's field from one
// opening to the next; an index the list does not hold opens with none.
TEST_F(LanDevolucaoVendaTeste, StationKeepsModelAndFilterField) {
    GetLocalConfig().GravarInteger(QStringLiteral("devolucao_venda.pesquisa_modelo_cupom"), 2);
    GetLocalConfig().GravarInteger(QStringLiteral("devolucao_venda.campo_filtro_itens"), 1);
    {
        TFormPtr<TfrmLanDevolucaoVenda> f(TForm::Create<TfrmLanDevolucaoVenda>());
        EXPECT_EQ(f->cboModeloDocumento->currentIndex(), 2);
        EXPECT_EQ(f->cboFiltroItens->currentIndex(), 1);
        EXPECT_EQ(f->edtFiltroItens->maxLength(), 100);
        f->cboModeloDocumento->setCurrentIndex(0);
        f->EscolherCampoFiltro(2);
    }
    EXPECT_EQ(GetLocalConfig().LerInteger(QStringLiteral("devolucao_venda.pesquisa_modelo_cupom"), -1), 0);
    EXPECT_EQ(GetLocalConfig().LerInteger(QStringLiteral("devolucao_venda.campo_filtro_itens"), -1), 2);
    GetLocalConfig().GravarInteger(QStringLiteral("devolucao_venda.pesquisa_modelo_cupom"), 7);
    GetLocalConfig().GravarInteger(QStringLiteral("devolucao_venda.campo_filtro_itens"), 9);
    TFormPtr<TfrmLanDevolucaoVenda> f(TForm::Create<TfrmLanDevolucaoVenda>());
    EXPECT_EQ(f->cboModeloDocumento->currentIndex(), -1);
    EXPECT_EQ(f->cboFiltroItens->currentIndex(), 0);
}

// F3 in the customer, reason and document fields opens each one's search;
// the chosen row fills the screen as if typed.
TEST_F(LanDevolucaoVendaTeste, F3OpensEachFieldsSearch) {
    Executar(QStringLiteral("update cliente set tipo_cadastro = 'N', linativo = 'F'"));
    // The note search lists sales of a note type (the sale of 10/12 is in
    // the last 30 days of the tests' clock).
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (61, '01', 'VENDA')"));
    Executar(QStringLiteral("update notas set tipo_nota_id = 61 where id = 900"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    Escolher<TfrmDlgPesquisaCliente>(TfrmDlgPesquisaCliente::CampoPorCodigo, QStringLiteral("010"), "ACODCLIENTE", 10);
    f->edtCpfCnpj->setFocus();
    QTest::keyClick(f->edtCpfCnpj, Qt::Key_F3);
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    Escolher<TfrmDlgPesquisaMotivosDevolucoes>(-1, QString(), "codigo", QStringLiteral("5"));
    f->edtCodMotivo->setFocus();
    QTest::keyClick(f->edtCodMotivo, Qt::Key_F3);
    EXPECT_EQ(f->MotivoId(), 5);
    EXPECT_EQ(f->edtDescricaoMotivo->text(), QStringLiteral("DEFEITO"));
    Escolher<TfrmDlgPesquisaNotaSaida>(-1, QString(), "id", 900);
    // The number field chosen before: the note's key takes the search back.
    f->cboCampoDocFiscal->setCurrentIndex(1);
    f->edtFiltroNumDocumento->setFocus();
    QTest::keyClick(f->edtFiltroNumDocumento, Qt::Key_F3);
    EXPECT_EQ(FModal.Executados(), 3);
    EXPECT_EQ(f->cboModeloDocumento->currentIndex(), 2);
    EXPECT_EQ(f->cboCampoDocFiscal->currentIndex(), 0);
    EXPECT_EQ(f->edtFiltroChaveAcesso->text(), tst_fmLanDevolucaoVenda_impl::Chave);
    f->btnPesquisarCupom->click();
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocCodigo), QStringLiteral("101 102"));
    // The customer's RMA, chosen, brings its product's line.
    Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, cliente_id, "
                            "nota_venda_id, chave_acesso_venda, dh_abertura) values (77, 77, '1', '1', '2', '101', 10, "
                            "900, :k, '2026-12-11 09:00')"),
             {{QStringLiteral("k"), tst_fmLanDevolucaoVenda_impl::Chave}});
    Escolher<TfrmDlgPesquisaRMA>(-1, QString(), "numero", 77);
    f->edtNumRMA->setFocus();
    QTest::keyClick(f->edtNumRMA, Qt::Key_F3);
    EXPECT_EQ(FModal.Executados(), 4);
    EXPECT_EQ(f->Devolucao().RmaId, QVariant(77));
    EXPECT_EQ(Coluna(f->dbgItems, TfrmLanDevolucaoVenda::colCodigo), QStringLiteral("101"));
}

// The product actions take the product of the focused grid's current line;
// the audit needs its right.
TEST_F(LanDevolucaoVendaTeste, ProductActionsFollowTheFocusedGrid) {
    auto* f = Preparada();
    f->dbgNotasItems->setFocus();
    f->dbgNotasItems->selectRow(1);
    EXPECT_EQ(f->ProdutoEmFoco(), QStringLiteral("102"));
    f->btnAdicionar->click();
    f->dbgItems->setFocus();
    f->dbgItems->selectRow(0);
    EXPECT_EQ(f->ProdutoEmFoco(), QStringLiteral("102"));
    QString estatisticas;
    FModal.Esperar([&](TForm& Form) {
        if (auto* d = dynamic_cast<TfrmDlgEstatisticaProduto*>(&Form)) estatisticas = d->CodProduto;
        return int(mrCancel);
    });
    f->actAbrirEstatisticasProduto->Execute();
    EXPECT_EQ(estatisticas, QStringLiteral("102"));
    try {
        f->AuditarProduto();
        ADD_FAILURE() << "audit without its right";
    } catch (const ESecurityError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
    }
    f->edtCpfCnpj->setFocus();
    EXPECT_TRUE(f->ProdutoEmFoco().isEmpty());
}

// The blank return the screen keeps after a save is nothing to save: closing
// it asks nothing. A return typed and not saved asks; "Cancelar" keeps it on
// screen as typed, "Sim" saves it as Gravar does and then closes.
TEST_F(LanDevolucaoVendaTeste, ClosingAsksOnlyForATypedReturnAndSimSavesIt) {
    auto* f = Preparada();
    f->btnAdicionarTodos->click();
    f->AoEmitirComprovante = [](int) {};
    f->actDataSetPost->Execute();
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
    Caixas.Limpar();
    QPointer<TForm> vivo = f;
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(vivo.isNull());

    Executar(QStringLiteral("update notas_items set qtde_dev = 0"));
    f = Preparada();
    f->btnAdicionarTodos->click();
    f->AoEmitirComprovante = [](int) {};
    vivo = f;
    Caixas.Responder(IDCANCEL);
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(vivo.isNull());
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"),
                                                QStringLiteral("Fechar"), MB_YESNOCANCEL | MB_ICONWARNING}));
    EXPECT_EQ(Contar(f->dbgItems), 2);
    Caixas.Responder(IDYES);
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from devolucoes")), QStringLiteral("2"));
}

// The voucher boxes of "Configurações" start as the company set them and
// only a user with the right "CMP_CRD_CFG_IMP" may change them.
TEST_F(LanDevolucaoVendaTeste, VoucherBoxesTakeTheCompanysChoiceUnderTheirRight) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, imp_saldo_credito_comp_credito, "
                            "mascarar_cpf_cnpj_comp_credito) values ('1', 'F', 'T') matching (acodempresa)"));
    Config->RecarregarParametros();
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    EXPECT_FALSE(f->chkImprimirSaldo->isChecked());
    EXPECT_TRUE(f->chkMascararCPFCNPJ->isChecked());
    EXPECT_FALSE(f->chkImprimirSaldo->isEnabled());
    EXPECT_FALSE(f->chkMascararCPFCNPJ->isEnabled());
    EXPECT_FALSE(f->ImprimirSaldo());
    EXPECT_TRUE(f->MascararCpfCnpj());

    Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('CMP_CRD_CFG_IMP', 'CFG')"));
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
                            "lconsultar, limprimir) values (8, 'CMP_CRD_CFG_IMP', 'T', 'F', 'F', 'F', 'F', 'F')"));
    Logar(8);
    f = Abrir<TfrmLanDevolucaoVenda>();
    f->pgcGeral->setCurrentIndex(1);
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_configuracoes"));
    ASSERT_TRUE(f->chkImprimirSaldo->isEnabled());
    f->chkImprimirSaldo->click();
    EXPECT_TRUE(f->ImprimirSaldo());
    // A reason that gives no credit has no balance to print.
    Executar(QStringLiteral("update motivos_devolucoes set gera_credito = 'F' where id = 5"));
    f = Abrir<TfrmLanDevolucaoVenda>();
    Caixas.Responder(IDYES);
    Motivo(f, QStringLiteral("5"));
    EXPECT_FALSE(f->chkImprimirSaldo->isEnabled());
    EXPECT_FALSE(f->chkMascararCPFCNPJ->isEnabled());
}

// The reason brings its note type's recipient to "Configurações"; the
// operator's choice there is what the return is saved with.
TEST_F(LanDevolucaoVendaTeste, TheReasonsRecipientComesToTheConfigurationPage) {
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, emitir_dev_proprio_nome) values "
                            "(3, '03', 'DEVOLUCAO DE VENDA', 'F') matching (id)"));
    Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = 'T', tipo_nota_id = 3 where id = 5"));
    auto* f = Preparada();
    EXPECT_TRUE(f->chkEmiteNFeProprioNome->isEnabled());
    EXPECT_FALSE(f->chkEmiteNFeProprioNome->isChecked());
    EXPECT_EQ(f->Devolucao().ProprioNome, std::optional<bool>(false));
    f->pgcGeral->setCurrentIndex(1);
    f->chkEmiteNFeProprioNome->click();
    EXPECT_EQ(f->Devolucao().ProprioNome, std::optional<bool>(true));
}

// A reason that will not give credit, reverse the commission or cancel the
// purchase requests asks to be confirmed, point by point; "Não" puts the
// reason chosen before back.
TEST_F(LanDevolucaoVendaTeste, AReasonThatLeavesWorkUndoneAsksEachPoint) {
    Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                            "gera_credito, emite_nfe, exige_rma, estorna_comissao, cancela_solicit_compra) values "
                            "(6, '1', '6', 'TROCA', 3, 'F', 'F', 'F', 'F', 'F')"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    Motivo(f, QStringLiteral("5"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    Caixas.Responder(IDYES).Responder(IDNO);
    Motivo(f, QStringLiteral("6"));
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0],
              (QdTeste::TCaixa{QStringLiteral("Atenção! O motivo de devolução informado está configurado p/ NÃO ESTORNAR a "
                                              "comissão do vendedor e NÃO GERAR CRÉDITO p/ o cliente. Confirma?"),
                               QStringLiteral("Devolução de vendas"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2}));
    EXPECT_EQ(f->MotivoId(), 5);
    EXPECT_EQ(f->edtCodMotivo->text(), QStringLiteral("5"));
    Caixas.Limpar();
    Caixas.Responder(IDYES).Responder(IDYES);
    Motivo(f, QStringLiteral("6"));
    EXPECT_EQ(f->MotivoId(), 6);
}

// A CPF nobody registered offers, as the operator leaves the field, to
// register the customer: "Não" leaves it silently; "Sim" opens the quick
// registration with the number typed, and the customer registered there is
// the return's.
TEST_F(LanDevolucaoVendaTeste, AnUnknownCpfOffersToRegisterTheCustomer) {
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    f->edtCpfCnpj->setText(QStringLiteral("111.444.777-35"));
    Caixas.Responder(IDNO);
    Q_EMIT f->edtCpfCnpj->editingFinished();
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Cliente não cadastrado. Deseja cadastrá-lo agora?"),
                                                QStringLiteral("Erro"), MB_YESNO | MB_ICONERROR}));
    EXPECT_TRUE(f->edtNomeCliente->text().isEmpty());

    QString documento;
    FModal.Esperar([&](TForm& D) {
        auto& c = dynamic_cast<TfrmDlgCadClienteSimplificado&>(D);
        documento = c.Documento();
        c.edtNome->SetText(QStringLiteral("JOSE DE SOUZA"));
        c.edtFone->SetText(QStringLiteral("1932221111"));
        c.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(c.ModalResult());
    });
    Caixas.Responder(IDYES);
    Q_EMIT f->edtCpfCnpj->editingFinished();
    EXPECT_EQ(documento, QStringLiteral("11144477735"));
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("JOSE DE SOUZA"));
    EXPECT_GT(f->Devolucao().ClienteId, 0);
}

// "Emitir NF-e" is the administrator's (code 0): it shows the reason's
// choice and the save follows what he leaves in it, either way; anyone else
// neither sees it nor changes what the reason says.
TEST_F(LanDevolucaoVendaTeste, TheAdministratorDecidesWhetherTheReturnIssuesItsNFe) {
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1.202', 'DEVOLUCAO DE VENDA')"));
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, serie_default_nfe, cst_pis, "
                            "cst_cofins, cst_ipi, emitir_dev_proprio_nome) values (3, '03', 'DEVOLUCAO DE VENDA', 1, "
                            "'98', '98', '49', 'F') matching (id)"));
    for (const char* cfop : {"1.202", "2.202", "1.411", "2.411"})
        Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (3, :c)"),
                 {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
    Executar(QStringLiteral("update motivos_devolucoes set cfop_dentro_trib = '1202', cfop_fora_trib = '1202', "
                            "tipo_nota_id = 3 where id = 5"));
    {
        Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = 'T' where id = 5"));
        auto* f = Preparada();
        EXPECT_FALSE(f->chkEmiteNFe->isVisibleTo(f));
        EXPECT_EQ(f->Devolucao().EmiteNFe, std::nullopt);
    }
    NovoUsuario(0, QStringLiteral("ADMINISTRADOR"));
    Executar(QStringLiteral("update tabperm set lacessar = 'T', lincluir = 'T', lgravar = 'T' where acodusuario = 0"));
    Logar(0);
    struct TCaso {
        const char* Motivo;  // the reason's emite_nfe
        bool Clicar;         // the administrator changes the box
        bool Emite;          // what the return does
    };
    for (const TCaso& c : {TCaso{"T", false, true}, TCaso{"T", true, false}, TCaso{"F", true, true},
                           TCaso{"F", false, false}}) {
        SCOPED_TRACE(std::string(c.Motivo) + (c.Clicar ? " clicked" : " kept"));
        Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = :e where id = 5"),
                 {{QStringLiteral("e"), QString::fromLatin1(c.Motivo)}});
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
        auto* f = Preparada();
        ASSERT_TRUE(f->chkEmiteNFe->isVisibleTo(f));
        EXPECT_TRUE(f->chkEmiteNFe->isEnabled());
        EXPECT_EQ(f->chkEmiteNFe->isChecked(), *c.Motivo == 'T');
        if (c.Clicar) f->chkEmiteNFe->click();
        // The recipient is asked only of a return that issues its note.
        EXPECT_EQ(f->chkEmiteNFeProprioNome->isEnabled(), c.Emite);
        EXPECT_EQ(f->Devolucao().EmiteNFe, std::optional<bool>(c.Emite));
        f->dbgNotasItems->selectRow(0);
        f->btnAdicionar->click();
        int enviadas = 0;
        f->EnviarNFe = [&](int) { ++enviadas; };
        f->ImprimirDanfe = [](int, bool) {};
        f->AoEmitirComprovante = [](int) {};
        Caixas.Limpar();
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
        EXPECT_EQ(enviadas, c.Emite ? 1 : 0);
        EXPECT_EQ(Linhas(QStringLiteral("select d.status, (select count(*) from notas n where n.id = d.nota_id and "
                                        "n.fin_nfe = '4') from devolucoes d where d.id = (select max(id) from "
                                        "devolucoes)")),
                  c.Emite ? QStringLiteral("B:1") : QStringLiteral("A:0"));
        // A new return starts from no reason: the box is off and idle.
        EXPECT_FALSE(f->chkEmiteNFe->isChecked());
        EXPECT_FALSE(f->chkEmiteNFe->isEnabled());
    }
}

namespace tst_fmLanDevolucaoVenda_impl {

// Each return line shows what the sale sold, what earlier returns took and
// what is left, the sale's seller and broker with their names, under the
// captions of their groups; the observation typed on the line is saved
// with it.
TEST_F(LanDevolucaoVendaTeste, TheReturnGridShowsTheQuantitiesTheSellersAndTheLinesWord) {
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome) values (31, 'JOAO VENDEDOR')"));
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome) values (32, 'PEDRO CORRETOR')"));
    Executar(QStringLiteral("update notas set acodvendedor = 31, acodcorretor = 32 where id = 900"));
    Executar(QStringLiteral("update notas_items set qtde_dev = 0.5 where id = 9001"));
    auto* f = Preparada();
    f->dbgNotasItems->selectRow(0);
    f->btnAdicionar->click();
    ASSERT_EQ(Contar(f->dbgItems), 1);
    using F = TfrmLanDevolucaoVenda;
    const auto celula = [&](int Coluna) { return Texto(f->dbgItems, 0, Coluna); };
    EXPECT_EQ(QStringList({celula(F::colVendida), celula(F::colDevolvida), celula(F::colDisponivel),
                           celula(F::colDevolver)}),
              QStringList({QStringLiteral("2,000"), QStringLiteral("0,500"), QStringLiteral("1,500"),
                           QStringLiteral("1,500")}));
    EXPECT_EQ(QStringList({celula(F::colVendedor), celula(F::colNomeVendedor), celula(F::colCorretor),
                           celula(F::colNomeCorretor)}),
              QStringList({QStringLiteral("00031"), QStringLiteral("JOAO VENDEDOR"), QStringLiteral("00032"),
                           QStringLiteral("PEDRO CORRETOR")}));
    EXPECT_EQ(celula(F::colEmissao), QStringLiteral("10/12/2026"));
    EXPECT_EQ(celula(F::colChave), Chave);
    // The bands over the titles, each over its columns as they stand.
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : f->dbgItems->TrechosFaixas())
        if (!t.Titulo.isEmpty()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Identificação do Produto|Quantidade|Crédito|Vendedor|Corretor|"
                                                   "Dados do Documento Fiscal "));
    for (const TDBGrid::TTrechoFaixa& t : f->dbgItems->TrechosFaixas()) {
        if (t.Titulo != QLatin1String("Quantidade")) continue;
        int largura = 0;
        for (int c : {F::colVendida, F::colDevolvida, F::colDisponivel, F::colDevolver})
            largura += f->dbgItems->columnWidth(Visivel(f->dbgItems, c));
        EXPECT_EQ(t.Retangulo.width(), largura);
    }
    // Only the quantity and the observation are typed on the line.
    for (int c = 0; c < F::TotalColunasItens; ++c)
        EXPECT_EQ(bool(f->dbgItems->model()->flags(Indice(f->dbgItems, 0, c)) & Qt::ItemIsEditable),
                  c == F::colDevolver || c == F::colObservacao)
            << c;
    Digitar(f->dbgItems, 0, F::colObservacao, QStringLiteral("CAIXA AMASSADA"));
    Digitar(f->dbgItems, 0, F::colDevolver, QStringLiteral("1"));
    EXPECT_EQ(celula(F::colObservacao), QStringLiteral("CAIXA AMASSADA"));
    f->AoEmitirComprovante = [](int) {};
    f->actDataSetPost->Execute();
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação executada com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select nota_item_id, cast(nqtde as double precision), observacoes from "
                                    "devolucoes_items")),
              QStringLiteral("9001:1:CAIXA AMASSADA"));
}

}  // namespace tst_fmLanDevolucaoVenda_impl

namespace tst_fmLanDevolucaoVenda_impl {

// The reason is typed by its code (leading zeros aside): its description
// shows with its settings in the hint; an unknown code is refused and the
// reason in force stays; a reason that gives no credit hides the credit's
// columns.
TEST_F(LanDevolucaoVendaTeste, TheReasonIsTypedByItsCodeAndShowsItsSettings) {
    Executar(QStringLiteral("update or insert into setores_emp (id, nome, acodempresa) values (3, 'LOJA', '1') matching (id)"));
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (3, '03', "
                            "'DEVOLUCAO DE VENDA') matching (id)"));
    Executar(QStringLiteral("update motivos_devolucoes set tipo_nota_id = 3, emite_nfe = 'T' where id = 5"));
    Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                            "gera_credito, emite_nfe, exige_rma, estorna_comissao, cancela_solicit_compra) values "
                            "(6, '1', '06', 'TROCA', 3, 'F', 'F', 'T', 'T', 'T')"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    Motivo(f, QStringLiteral("5"));
    EXPECT_EQ(f->MotivoId(), 5);
    EXPECT_EQ(f->edtDescricaoMotivo->text(), QStringLiteral("DEFEITO"));
    EXPECT_EQ(f->edtDescricaoMotivo->toolTip(),
              QStringLiteral("Descrição do Motivo da Devolução\r\n\r\nConfigurações do Motivo de Devolução\r\n"
                             "Emite NF-e: Sim\r\nGera Crédito: Sim\r\nEstorna Comissão: Sim\r\n"
                             "Cancela Solicitação de Compra: Sim\r\nExige RMA: Não\r\nSetor: 03 - LOJA\r\n"
                             "Tipo de Nota: 03 - DEVOLUCAO DE VENDA"));
    EXPECT_EQ(f->edtCodMotivo->toolTip(), QStringLiteral("Código do Motivo da Devolução"));
    EXPECT_FALSE(Oculta(f->dbgItems, TfrmLanDevolucaoVenda::colRessarcivel));
    f->edtCodMotivo->setText(QStringLiteral("77"));
    try {
        f->MotivoDigitado();
        ADD_FAILURE() << "unknown reason taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Motivo não cadastrado"));
    }
    EXPECT_EQ(f->MotivoId(), 5);
    EXPECT_EQ(f->edtDescricaoMotivo->text(), QStringLiteral("DEFEITO"));
    // "6" is the reason "06"; it gives no credit, confirmed.
    Caixas.Responder(IDYES);
    Motivo(f, QStringLiteral("6"));
    EXPECT_EQ(f->MotivoId(), 6);
    EXPECT_EQ(f->edtCodMotivo->text(), QStringLiteral("06"));
    EXPECT_TRUE(f->edtDescricaoMotivo->toolTip().endsWith(QStringLiteral("Exige RMA: Sim\r\nSetor: 03 - LOJA")))
        << f->edtDescricaoMotivo->toolTip().toStdString();
    EXPECT_TRUE(Oculta(f->dbgItems, TfrmLanDevolucaoVenda::colRessarcivel));
    EXPECT_TRUE(Oculta(f->dbgItems, TfrmLanDevolucaoVenda::colNaoRessarcivel));
    Motivo(f, QString());
    EXPECT_EQ(f->MotivoId(), 0);
    EXPECT_TRUE(f->edtDescricaoMotivo->text().isEmpty());
    EXPECT_FALSE(Oculta(f->dbgItems, TfrmLanDevolucaoVenda::colRessarcivel));
}

}  // namespace tst_fmLanDevolucaoVenda_impl

namespace tst_fmLanDevolucaoVenda_impl {

// The captions of a grid's popup menu, in order.
QString Menu(const QWidget* Grade) {
    QStringList c;
    for (const QAction* a : Grade->actions()) c << a->text();
    return c.join(u'|');
}

// The lines move by keys and menus: Ctrl+Enter in the document's grid adds
// its line, its menu's "Adicionar Item" another; Ctrl+Del removes a line
// only from the return's grid, after its question; Ctrl+L (or "Limpar")
// empties the return and brings the lines back to the document's grid.
TEST_F(LanDevolucaoVendaTeste, TheReturnLinesMoveByKeysAndMenus) {
    auto* f = Preparada();
    const QString produto = QStringLiteral("Abrir Cadastro do Produto|Auditoria do Produto|Estatisticas do Produto");
    EXPECT_EQ(Menu(f->dbgItems), QStringLiteral("Excluir|") + produto);
    EXPECT_EQ(Menu(f->dbgNotasItems), QStringLiteral("Adicionar Item|") + produto);
    EXPECT_EQ(Menu(f->dbgNotasPgtos), QStringLiteral("Adicionar Item|") + produto);
    EXPECT_EQ(f->dbgItems->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(f->dbgNotasPgtos->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(Contar(f->dbgNotasItems), 2);

    // Nothing to clear yet: Ctrl+L does nothing.
    f->edtCpfCnpj->setFocus();
    QTest::keyClick(f->edtCpfCnpj, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(Contar(f->dbgNotasItems), 2);

    f->dbgNotasItems->setFocus();
    f->dbgNotasItems->setCurrentIndex(Indice(f->dbgNotasItems, 0, TfrmLanDevolucaoVenda::colDocCodigo));
    QTest::keyClick(f->dbgNotasItems, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(f->Itens().size(), 1);
    EXPECT_EQ(f->Itens()[0].Produto, QStringLiteral("101"));
    EXPECT_EQ(Contar(f->dbgNotasItems), 1);
    f->dbgNotasItems->setCurrentIndex(Indice(f->dbgNotasItems, 0, TfrmLanDevolucaoVenda::colDocCodigo));
    f->dbgNotasItems->actions().first()->trigger();
    ASSERT_EQ(f->Itens().size(), 2);
    EXPECT_EQ(Contar(f->dbgNotasItems), 0);

    // Ctrl+Del outside the return's grid asks nothing and removes nothing.
    Caixas.Limpar();
    f->dbgNotasItems->setFocus();
    QTest::keyClick(f->dbgNotasItems, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f->Itens().size(), 2);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    // In it, "Não" (the default) keeps the line, "Sim" removes it.
    f->dbgItems->setFocus();
    f->dbgItems->setCurrentIndex(Indice(f->dbgItems, 0, TfrmLanDevolucaoVenda::colCodigo));
    const QString removido = Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colCodigo);
    Caixas.Responder(IDNO);
    QTest::keyClick(f->dbgItems, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Confirma a exclusão do item?"), QStringLiteral("Devolução de venda"),
                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}));
    EXPECT_EQ(f->Itens().size(), 2);
    Caixas.Responder(IDYES);
    QTest::keyClick(f->dbgItems, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(f->Itens().size(), 1);
    EXPECT_NE(f->Itens()[0].Produto, removido);

    // Ctrl+L from anywhere: the return empty, the document's two lines back.
    f->edtCpfCnpj->setFocus();
    QTest::keyClick(f->edtCpfCnpj, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(f->Itens().isEmpty());
    EXPECT_EQ(Contar(f->dbgNotasItems), 2);
    EXPECT_FALSE(f->btnLimpar->isEnabled());
    // And by its button.
    f->btnAdicionarTodos->click();
    ASSERT_EQ(f->Itens().size(), 2);
    ASSERT_TRUE(f->btnLimpar->isEnabled());
    QTest::mouseClick(f->btnLimpar, Qt::LeftButton);
    EXPECT_TRUE(f->Itens().isEmpty());
    EXPECT_EQ(Contar(f->dbgNotasItems), 2);
}

// Every user but the administrator sees the rows behind the lines: the
// sale's note, the line's number in the return and the sale's line. The
// observations' page says where its text goes.
TEST_F(LanDevolucaoVendaTeste, TheRowsBehindTheLinesShowToAllButTheAdministrator) {
    auto* f = Preparada();
    EXPECT_EQ(f->lblObservacaoNFe->text(), QStringLiteral("* A observação será incluída na NF-e, caso o motivo de "
                                                          "devolução esteja configurado pra emitir NF-e"));
    EXPECT_TRUE(f->pgcGeral->widget(0)->isAncestorOf(f->lblObservacaoNFe));
    EXPECT_TRUE(f->pgcGeral->widget(0)->isAncestorOf(f->memObservacoes));
    f->btnAdicionarTodos->click();
    ASSERT_EQ(f->Itens().size(), 2);
    for (int c : {TfrmLanDevolucaoVenda::colNotaId, TfrmLanDevolucaoVenda::colItemId, TfrmLanDevolucaoVenda::colNotaItemId})
        EXPECT_FALSE(Oculta(f->dbgItems, c));
    const auto linha = [&](int Produto) {
        for (int r = 0; r < Contar(f->dbgItems); ++r)
            if (Texto(f->dbgItems, r, TfrmLanDevolucaoVenda::colCodigo) == QString::number(Produto))
                return QStringLiteral("%1:%2:%3")
                    .arg(Texto(f->dbgItems, r, TfrmLanDevolucaoVenda::colNotaId),
                         Texto(f->dbgItems, r, TfrmLanDevolucaoVenda::colItemId),
                         Texto(f->dbgItems, r, TfrmLanDevolucaoVenda::colNotaItemId));
        return QString();
    };
    EXPECT_EQ(linha(101), QStringLiteral("900:1:9001"));
    EXPECT_EQ(linha(102), QStringLiteral("900:2:9002"));
    // The document's grid, its lines given back.
    f->actLimpar->Execute();
    ASSERT_EQ(Contar(f->dbgNotasItems), 2);
    EXPECT_FALSE(Oculta(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocNotaId));
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocNotaId), QStringLiteral("900 900"));
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocId), QStringLiteral("9001 9002"));

    NovoUsuario(0, QStringLiteral("ADMINISTRADOR"));
    Executar(QStringLiteral("update tabperm set lacessar = 'T', lincluir = 'T', lgravar = 'T' where acodusuario = 0"));
    Logar(0);
    auto* a = Preparada();
    for (int c : {TfrmLanDevolucaoVenda::colNotaId, TfrmLanDevolucaoVenda::colItemId, TfrmLanDevolucaoVenda::colNotaItemId})
        EXPECT_TRUE(Oculta(a->dbgItems, c));
    for (int c : {TfrmLanDevolucaoVenda::colDocNotaId, TfrmLanDevolucaoVenda::colDocId})
        EXPECT_TRUE(Oculta(a->dbgNotasItems, c));
}

}  // namespace tst_fmLanDevolucaoVenda_impl

namespace tst_fmLanDevolucaoVenda_impl {

// A line in the return whose sale line was cancelled meanwhile shows, once
// the document is searched again, in salmon with white text, as the
// document's grid shows a cancelled line; the others keep the grid's colours.
TEST_F(LanDevolucaoVendaTeste, AReturnLineWhoseSaleLineWasCancelledShowsInSalmon) {
    auto* f = Preparada();
    f->btnAdicionarTodos->click();
    ASSERT_EQ(f->Itens().size(), 2);
    Executar(QStringLiteral("update notas_items set astatus = 'C' where id = 9002"));
    f->btnPesquisarCupom->click();
    const QColor salmao(0xFF, 0x80, 0x80);
    for (int r = 0; r < Contar(f->dbgItems); ++r) {
        const QModelIndex celula = Indice(f->dbgItems, r, TfrmLanDevolucaoVenda::colDescricao);
        const bool cancelada = Texto(f->dbgItems, r, TfrmLanDevolucaoVenda::colCodigo) == QLatin1String("102");
        SCOPED_TRACE(cancelada);
        EXPECT_EQ(celula.data(Qt::BackgroundRole).value<QColor>() == salmao, cancelada);
        EXPECT_EQ(celula.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::white), cancelada);
    }
}

}  // namespace tst_fmLanDevolucaoVenda_impl

namespace tst_fmLanDevolucaoVenda_impl {

// The grids' bands, and the footer of the return's lines summed as a plain
// query over the sale's lines and payments sums them: the sale found by its
// number in the current company (the other company's note of the same
// number and series stays out), whole and after a quantity typed; the credit
// split by the cash and the card that paid it.
TEST_F(LanDevolucaoVendaTeste, BandsAndFooterFollowTheSaleAsQueried) {
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, e_ressarcivel) values (1, '00', "
                            "'DINHEIRO', 'T')"));
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, e_ressarcivel) values (2, '03', "
                            "'CARTAO DE CREDITO', 'F')"));
    Executar(QStringLiteral("update notas_pgtos set valor = 90 where nota_id = 900"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, num_aut) values (2, 900, '03', "
                            "60, '123456', 'A1B2')"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, astatus, dvenda, "
                            "acodcliente, acgc, valor_contabil) values (950, '2', 'S', '55', 789, '1', 'E', "
                            "'2026-12-10 11:00', 10, '52998224725', 999)"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                            "nvalordesc, vr_frete, qtde_dev, astatus, aunidade) values "
                            "(9501, 950, 1, '101', 9, 111, 999, 0, 0, 0, 'E', 'UN')"));
    auto* f = Abrir<TfrmLanDevolucaoVenda>();
    f->edtCpfCnpj->setText(QStringLiteral("529.982.247-25"));
    f->ClienteDigitado();
    Motivo(f, QStringLiteral("5"));
    f->cboModeloDocumento->setCurrentIndex(2);
    f->cboCampoDocFiscal->setCurrentIndex(1);
    f->edtFiltroNumDocumento->setText(QStringLiteral("789"));
    f->cboFiltroNumSerie->setEditText(QStringLiteral("1"));
    f->btnPesquisarCupom->click();
    ASSERT_EQ(Contar(f->dbgNotasItems), 2) << (Caixas.Caixas().isEmpty() ? "" : Caixas.Ultima().Texto.toStdString());
    const auto faixas = [](TDBGrid* Grade) {
        QStringList t;
        for (const TDBGrid::TTrechoFaixa& trecho : Grade->TrechosFaixas())
            if (!trecho.Titulo.isEmpty()) t << trecho.Titulo;
        return t.join(u'|');
    };
    f->resize(1300, 720);
    f->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(faixas(f->dbgNotasItems),
              QString::fromUtf8("Identificação do Produto|Quantidade|Vendedor|Corretor|Dados do Documento Fiscal "));
    EXPECT_EQ(Coluna(f->dbgNotasItems, TfrmLanDevolucaoVenda::colDocBotao), QStringLiteral("Incluir Incluir"));
    EXPECT_EQ(faixas(f->dbgNotasPgtos), QString::fromUtf8("Forma de pagamento|Dados do cartão|POS"));
    EXPECT_EQ(Coluna(f->dbgNotasPgtos, 3), QString::fromUtf8("Sim Não"));
    EXPECT_EQ(Coluna(f->dbgNotasPgtos, 4), QStringLiteral(" 123456"));
    // "Incluir" on the second line puts that line in; the rest follow.
    QTest::mouseClick(f->dbgNotasItems->viewport(), Qt::LeftButton, {},
                      f->dbgNotasItems->visualRect(Indice(f->dbgNotasItems, 1, TfrmLanDevolucaoVenda::colDocBotao)).center());
    ASSERT_EQ(f->Itens().size(), 1);
    EXPECT_EQ(f->Itens()[0].NotaItemId, 9002);
    EXPECT_EQ(Contar(f->dbgNotasItems), 1);
    f->btnAdicionarTodos->click();
    ASSERT_EQ(Contar(f->dbgItems), 2);
    // Entering the return's grid puts the cursor on the quantity to type.
    f->dbgItems->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->dbgItems->currentIndex().column(), Visivel(f->dbgItems, TfrmLanDevolucaoVenda::colDevolver));

    // The sale's lines in the current company, each returned in Qtde(id).
    const auto esperado = [&](const char* Qtde) {
        const QString sql = QStringLiteral(
            "select cast(sum(trunc((ni.npreco * q.qtde - ni.nvalordesc * q.qtde / ni.nqtde + ni.vr_frete * q.qtde / "
            "ni.nqtde) * 100 + 0.5) / 100.0) as double precision) from notas_items ni join notas n on (n.id = "
            "ni.nota_id) left join (select id, %1 qtde from notas_items) q on (q.id = ni.id) "
            "where n.acodempresa = '1' and n.modelo = '55' and n.documento = 789 and n.serie = '1'")
                                .arg(QLatin1String(Qtde));
        const double total = Consultar(sql)[0][0].toDouble();
        const auto pagos = Consultar(QStringLiteral(
            "select cast(sum(case when fp.e_ressarcivel = 'T' then np.valor else 0 end) as double precision), "
            "cast(sum(np.valor) as double precision) from notas_pgtos np join notas n on (n.id = np.nota_id) left "
            "join formas_pgto fp on (fp.codigo = np.pgto_id) where n.acodempresa = '1' and n.modelo = '55' and "
            "n.documento = 789"));
        const double ressarcivel = std::trunc(total * pagos[0][0].toDouble() / pagos[0][1].toDouble() * 100 + 1e-6) / 100;
        return QStringList{FormatFloat(QStringLiteral("###,###,##0.00"), total),
                           FormatFloat(QStringLiteral("###,###,##0.00"), ressarcivel),
                           FormatFloat(QStringLiteral("###,###,##0.00"), total - ressarcivel)};
    };
    const auto rodape = [&] {
        return QStringList{Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colSubTotal),
                           Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colRessarcivel),
                           Rodape(f->dbgItems, TfrmLanDevolucaoVenda::colNaoRessarcivel)};
    };
    EXPECT_EQ(rodape(), esperado("nqtde"));
    const int linha = Texto(f->dbgItems, 0, TfrmLanDevolucaoVenda::colCodigo) == QLatin1String("101") ? 0 : 1;
    f->dbgItems->setCurrentIndex(Indice(f->dbgItems, linha, TfrmLanDevolucaoVenda::colDevolver));
    Digitar(f->dbgItems, linha, TfrmLanDevolucaoVenda::colDevolver, QStringLiteral("1"));
    EXPECT_EQ(rodape(), esperado("case id when 9001 then 1 else nqtde end"));
    // The line worked out anew keeps the cursor where it was typed.
    EXPECT_EQ(f->dbgItems->currentIndex().column(), Visivel(f->dbgItems, TfrmLanDevolucaoVenda::colDevolver));
    EXPECT_EQ(faixas(f->dbgItems), QString::fromUtf8("Identificação do Produto|Quantidade|Crédito|Vendedor|Corretor|"
                                                     "Dados do Documento Fiscal "));
    FotografarWidget(*f, QStringLiteral("fmLanDevolucaoVenda_rodape"));
}

}  // namespace tst_fmLanDevolucaoVenda_impl
