// The advanced note query's conditions headless over the console's fixture
// notes of 13/12/2026 plus a few more: a table of filter settings with the
// notes each one finds, the inbound price-marking condition, the refusals and
// the totals of consecutive searches.
#include "BancoConNotas.h"
#include "VigiaGrade.h"
#include "../../qd_pre_lancamento_telas/tests/CoberturaFaixas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <ActnList.h>
#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <QdFotos.h>
#include <fmConAvanNotas.h>
#include <ztDBCtrls.h>
#include <frPeriodo.h>
#include <dmConAvanNotasModel.h>
#include <uAppCore.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

namespace tst_dmConAvanNotasModel_impl {

using TModel = TConAvanNotasModel;

class TConAvanNotasModelTest : public TBancoConNotas {
protected:
    TConAvanNotasModelTest() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA') "
                                "matching (id)"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA') "
                                "matching (id)"));
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (4, '04', "
                                "'DEVOLUCAO DE COMPRA') matching (id)"));
        // The number as the two generations of the program wrote it, and one that only ends alike.
        Nota(8, "S", "55", "E", 0, "2026-12-13 10:00:00", 10, {});
        Nota(9, "S", "01", "E", 0, "2026-12-13 10:10:00", 20, {});
        Nota(10, "S", "55", "E", 0, "2026-12-13 10:20:00", 30, {});
        Nota(11, "S", "59", "E", 201, "2026-12-13 10:30:00", 40,
             {{QStringLiteral("numero_serie_ecf"), QStringLiteral("900004019")}, {QStringLiteral("auf"), QStringLiteral("MG")},
              {QStringLiteral("acidade"), QStringLiteral("BELO HORIZONTE")}});
        Nota(12, "E", "55", "E", 202, "2026-12-13 10:40:00", 50, {{QStringLiteral("acodfornecedor"), 42}});
        // The branch's purchase from the same supplier: the inbound query of company 1 never lists it.
        Nota(13, "E", "55", "E", 203, "2026-12-13 10:50:00", 60,
             {{QStringLiteral("acodfornecedor"), 42}, {QStringLiteral("acodempresa"), QStringLiteral("2")}});
        Executar(QStringLiteral("update notas set tipo_nota_id = case when tipo = 'E' then 2 when id = 9 then 4 else 1 end, "
                                "ag_marc_preco = case when id = 12 then 'T' else 'F' end"));
        Executar(QStringLiteral("update notas set documento = case id when 8 then '000000123' when 9 then '000123' "
                                "else '123123' end where id in (8, 9, 10)"));
    }

    static IPeriodoPtr Hoje() {
        return std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 13)),
                                          QVariant::fromValue(EncodeDate(2026, 12, 13)));
    }
    // The footer's text under a column.
    static QString Total(TfrmConAvanNotas& T, const char* Campo) {
        TColumns& c = T.dbgResultados->Columns();
        return T.dbgResultados->TextoRodape(c[c.IndexOf(QLatin1String(Campo))]);
    }
    // The ids found, in result order.
    static QString Ids(TModel& M) {
        QStringList ids;
        TDataSet& d = M.cdsDados;
        for (d.First(); !d.Eof(); d.Next()) ids << d.FieldByName(QStringLiteral("ID")).AsString();
        return ids.join(u',');
    }
};

}  // namespace tst_dmConAvanNotasModel_impl

using namespace tst_dmConAvanNotasModel_impl;

// Every outbound filter alone over today's notes; ordered by issue, newest first.
TEST_F(TConAvanNotasModelTest, EachOutboundFilterFindsItsNotes) {
    const struct {
        const char* Caso;
        std::function<void(TModel&)> Ajustar;
        const char* Ids;
    } casos[] = {
        {"nothing ticked: every status and model", [](TModel&) {}, "11,10,9,8,7,4,2,1"},
        {"regular statuses", [](TModel& m) { m.Status = {QStringLiteral("E"), QStringLiteral("T")}; }, "11,10,9,8,4,1"},
        {"number 123 in both widths", [](TModel& m) { m.Numero = 123; }, "9,8"},
        {"customer 7", [](TModel& m) { m.Participante = 7; }, "2,1"},
        {"model 65", [](TModel& m) { m.ModelosMarcados = {5}; }, "4"},
        {"model 59", [](TModel& m) { m.ModelosMarcados = {4}; }, "11"},
        {"models 01 and 65", [](TModel& m) { m.ModelosMarcados = {1, 5}; }, "9,4"},
        {"MF-e serial with model 59",
         [](TModel& m) {
             m.ModelosMarcados = {4, 3};
             m.NumSerieMFe = QStringLiteral("900004019");
         },
         "11,10,8,7,2,1"},
        {"other MF-e serial", [](TModel& m) {
             m.ModelosMarcados = {4};
             m.NumSerieMFe = QStringLiteral("900000001");
         }, ""},
        {"note type sale", [](TModel& m) { m.TipoNota = 0; }, "11,10,8,7,4,2,1"},
        {"note type other than sale", [](TModel& m) {
             m.TipoNota = 0;
             m.TipoNotaDiferente = true;
         }, "9"},
        {"order kind DAV", [](TModel& m) { m.TipoPedido = QStringLiteral("V"); }, "4"},
        {"order kind DAT", [](TModel& m) { m.TipoPedido = QStringLiteral("T"); }, ""},
        {"order number", [](TModel& m) { m.NumPedido = 555; }, "4"},
        {"CFOP", [](TModel& m) { m.CFOP = QStringLiteral("5405"); }, "4"},
        {"UF and town prefix", [](TModel& m) {
             m.UF = QStringLiteral("MG - Minas Gerais");
             m.Cidade = QStringLiteral("BELO");
         }, "11"},
        {"remarks prefix", [](TModel& m) { m.Observacoes = QStringLiteral("ENTREGA"); }, "1"},
        {"remarks quote stays a value", [](TModel& m) { m.Observacoes = QStringLiteral("x' or '1'='1"); }, ""},
        {"station 1", [](TModel& m) {
             m.FiltrarEstacao = true;
             m.Estacao = 1;
         }, "11,10,9,8,7,4,2,1"},
        {"station other than 1", [](TModel& m) {
             m.FiltrarEstacao = true;
             m.Estacao = 1;
             m.EstacaoDiferente = true;
         }, ""},
        {"entry date, by number", [](TModel& m) {
             m.TipoData = TModel::tdEntradaSaida;
             m.Ordem = TModel::orNumero;
             m.OrdemDesc = false;
             m.Status = {QStringLiteral("C")};
         }, "2"},
        {"by number ascending", [](TModel& m) {
             m.Ordem = TModel::orNumero;
             m.OrdemDesc = false;
             m.ModelosMarcados = {3};
         }, "1,2,7,8,10"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TModel m(TModel::dnSaida);
        m.Periodo = Hoje();
        c.Ajustar(m);
        m.Pesquisar();
        EXPECT_EQ(Ids(m), QLatin1String(c.Ids));
    }
}

// The CF-e kept without a note type (as the counter's MF-e sales may be) is a
// sale: listed, found as a sale and not as anything else, and the footer of
// the outbound screen's default search sums it with the notes it lists.
TEST_F(TConAvanNotasModelTest, OutboundNoteWithoutTypeIsListedAndSummedAsASale) {
    Executar(QStringLiteral("update notas set tipo_nota_id = null where id = 11"));
    const struct {
        const char* Caso;
        int TipoNota;
        bool Diferente;
        const char* Ids;
    } casos[] = {
        {"no type chosen", -1, false, "11,10,9,8,7,4,2,1"},
        {"note type sale", 0, false, "11,10,8,7,4,2,1"},
        {"note type other than sale", 0, true, "9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TModel m(TModel::dnSaida);
        m.Periodo = Hoje();
        m.TipoNota = c.TipoNota;
        m.TipoNotaDiferente = c.Diferente;
        m.Pesquisar();
        EXPECT_EQ(Ids(m), QLatin1String(c.Ids));
    }
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.btnPesquisarClick();
    const QString ids = Ids(t.Model());
    ASSERT_TRUE(ids.split(u',').contains(QStringLiteral("11")));
    const auto soma = Consultar(
        QStringLiteral("select cast(sum(valor_contabil) * 100 as bigint) from notas where id in (%1)").arg(ids));
    EXPECT_EQ(Total(t, "VALOR_CONTABIL"),
              FormatCurr(QStringLiteral(",0.00"),
                         Currency::FromUnits(soma.value(0).value(0).toLongLong() * (Currency::Scale / 100))));
}

// The inbound query always carries the price-marking condition.
TEST_F(TConAvanNotasModelTest, InboundAlwaysFiltersByPriceMarking) {
    TModel m(TModel::dnEntrada);
    m.Periodo = Hoje();
    m.Pesquisar();
    EXPECT_EQ(Ids(m), QStringLiteral("3"));
    m.AgMarcPreco = true;
    m.Pesquisar();
    EXPECT_EQ(Ids(m), QStringLiteral("12"));
    EXPECT_EQ(m.cdsDados.FieldByName(QStringLiteral("DESC_AG_MARC_PRECO")).AsString(), QStringLiteral("Sim"));
    m.Participante = 42;
    m.TipoNota = 0;  // purchase
    m.Pesquisar();
    EXPECT_EQ(Ids(m), QStringLiteral("12"));
    EXPECT_EQ(m.cdsDados.FieldByName(QStringLiteral("DESC_TIPO")).AsString().trimmed(), TTiposDocFiscal::DescricaoDoCodigo(QStringLiteral("02")));
    EXPECT_EQ(m.cdsDados.FieldByName(QStringLiteral("DESC_MODELO")).AsString().trimmed(),
              QStringLiteral("55. ") + TModelosDocFiscal::DescricaoDoCodigo(QStringLiteral("55")));
}

// What the query cannot honour is refused with the reason, not answered empty.
TEST_F(TConAvanNotasModelTest, RefusesWhatItCannotFilter) {
    const struct {
        const char* Caso;
        std::function<void(TModel&)> Ajustar;
        const char* Mensagem;
    } casos[] = {
        {"station ticked without one", [](TModel& m) { m.FiltrarEstacao = true; }, "Escolha a estação."},
        {"note type off the list", [](TModel& m) { m.TipoNota = 6; }, "Tipo de documento não implementado"},
        {"model off the list", [](TModel& m) { m.ModelosMarcados = {6}; }, "Modelo de documento não implementado"},
        {"no period", [](TModel& m) { m.Periodo = nullptr; }, "Informe um período válido e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TModel m(TModel::dnSaida);
        m.Periodo = Hoje();
        c.Ajustar(m);
        try {
            m.Pesquisar();
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

// A second search replaces the first's count and totals.
TEST_F(TConAvanNotasModelTest, TotalsAreThoseOfTheLastSearch) {
    Executar(QStringLiteral("update notas set valor_ipi = 1.5, nvalordesc = 2, ntotdescit = 0.25 where id = 1"));
    TModel m(TModel::dnSaida);
    m.Periodo = Hoje();
    m.Pesquisar();
    EXPECT_EQ(m.Totais().Quantidade, 8);  // the other company's note 6 neither listed nor summed
    EXPECT_EQ(m.Totais().SomaValorContabil, Currency(100 + 200 + 400 + 700 + 10 + 20 + 30 + 40));
    EXPECT_EQ(m.Totais().SomaIPI, Currency(1.5));
    EXPECT_EQ(m.Totais().SomaDesconto, Currency(2.25));
    m.Participante = 7;
    m.Status = {QStringLiteral("C")};
    m.Pesquisar();
    EXPECT_EQ(m.Totais().Quantidade, 1);
    EXPECT_EQ(m.Totais().SomaValorContabil, Currency(200));
    EXPECT_EQ(m.Totais().SomaIPI, Currency());
    EXPECT_EQ(m.Totais().SomaDesconto, Currency());
    EXPECT_EQ(m.cdsDados.RecordCount(), 1);
}

// The outbound screen: its defaults find today's regular notes; model 65
// ticked narrows them; the totals and count below the grid follow the last
// search; a ticked station without one is refused; a cancelled row is red.
TEST_F(TConAvanNotasModelTest, OutboundScreenSearchesWithItsDefaults) {
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    EXPECT_EQ(t.ckbStatus->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(t.ckbStatus->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(t.ckbModelo->count(), 6);
    EXPECT_FALSE(t.chkNumSerieMFe->isEnabled());
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    FotografarWidget(t, QStringLiteral("fmConAvanNotasSai_filtros"));
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t.Model()), QStringLiteral("11,10,9,8,4,1"));
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("6"));
    EXPECT_EQ(Total(t, "VALOR_CONTABIL"), QStringLiteral("600,00"));
    FotografarWidget(t, QStringLiteral("fmConAvanNotasSai_resultados"));

    t.ckbModelo->item(5)->setCheckState(Qt::Checked);
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t.Model()), QStringLiteral("4"));
    EXPECT_EQ(t.edtQtdRegistros->text(), QStringLiteral("1"));
    EXPECT_EQ(Total(t, "VALOR_CONTABIL"), QStringLiteral("400,00"));

    t.ckbModelo->item(4)->setCheckState(Qt::Checked);
    EXPECT_TRUE(t.chkNumSerieMFe->isEnabled());
    t.ckbModelo->item(4)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(t.chkNumSerieMFe->isChecked());

    t.chkEstacoes->setChecked(true);
    t.dlcbEstacoes->setCurrentIndex(-1);
    EXPECT_THROW(t.Pesquisar(), uAppCore::EValidationError);
}

// A note sent and kept while SEFAZ's answer is awaited has a status box of its own, last, unticked by default,
// and the grid names its status.
TEST_F(TConAvanNotasModelTest, OutboundScreenListsTheNoteWaitingForSefazAnswer) {
    Executar(QStringLiteral("update notas set astatus = 'R' where id = 4"));
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    const int ultimo = t.ckbStatus->count() - 1;
    ASSERT_EQ(t.ckbStatus->item(ultimo)->text(), QStringLiteral("Ag. Retorno SEFAZ"));
    EXPECT_EQ(t.ckbStatus->item(ultimo)->checkState(), Qt::Unchecked);
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t.Model()), QStringLiteral("11,10,9,8,1"));
    for (int i = 0; i < t.ckbStatus->count(); ++i)
        t.ckbStatus->item(i)->setCheckState(i == ultimo ? Qt::Checked : Qt::Unchecked);
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t.Model()), QStringLiteral("4"));
    EXPECT_EQ(t.Model().cdsDados.FieldByName(QStringLiteral("DESC_STATUS")).AsString().trimmed(),
              QStringLiteral("Ag. Retorno SEFAZ"));
}

// The inbound screen: supplier name on leaving the code, model in two
// columns, no "#", the price-marking column last.
TEST_F(TConAvanNotasModelTest, InboundScreenShowsTheSupplierAndItsColumns) {
    TfrmConAvanNotasEnt& t = *Abrir<TfrmConAvanNotasEnt>();
    EXPECT_EQ(t.chkNumPedido->text(), QStringLiteral("Nº Pedido Compra"));
    t.edtCodParticipante->SetText(QStringLiteral("42"));
    t.ConsultarParticipante();
    EXPECT_EQ(t.edtNomeParticipante->Text(), QStringLiteral("METALURGICA SOUZA LTDA"));
    t.edtCodParticipante->SetText(QStringLiteral("43"));
    t.ConsultarParticipante();
    EXPECT_EQ(t.edtNomeParticipante->Text(), QStringLiteral("Participante não cadastrado"));
    TColumns& c = t.dbgResultados->Columns();
    EXPECT_EQ(c.IndexOf(QStringLiteral("ID")), -1);
    EXPECT_EQ(c.IndexOf(QStringLiteral("MODELO")) + 1, c.IndexOf(QStringLiteral("DESC_MODELO")));
    EXPECT_EQ(c.IndexOf(QStringLiteral("DESC_AG_MARC_PRECO")), c.Count() - 1);
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.chkAgMarcPreco->setChecked(true);
    Executar(QStringLiteral("update notas set acgc = '12345678909' where id = 12"));
    t.btnPesquisarClick();
    EXPECT_EQ(Ids(t.Model()), QStringLiteral("12"));
    EXPECT_EQ(t.Model().cdsDados.FieldByName(QStringLiteral("ACGC")).DisplayText(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(t.Model().cdsDados.FieldByName(QStringLiteral("NOME_PART")).AsString(), QStringLiteral("METALURGICA SOUZA LTDA"));
    // Price marking needs its right.
    t.ActionList1.UpdateActions();
    EXPECT_FALSE(t.actMarcarPrecos->Enabled());
    Direito("MARCAR_PRECO_NF");
    Logar(8);
    t.ActionList1.UpdateActions();
    EXPECT_TRUE(t.actMarcarPrecos->Enabled());
    FotografarWidget(t, QStringLiteral("fmConAvanNotasEnt_resultados"));
}

// Outbound cancellation of the chosen row: the authorisation and cancelled
// checks, the 24-hour question, the NF-e cancel dialog with key and protocol.
TEST_F(TConAvanNotasModelTest, OutboundCancellationDecidesByStatusAndAge) {
    const QString chave = QStringLiteral("35261211222333000181550010000001231876543206");
    const struct {
        const char* Nome;
        const char* Status;
        bool ComChave;
        double HorasAtras;
        int Resposta;          // answer to the 24-hour question; 0: none expected
        const char* Esperado;  // the refusal, or "dialogo" for the cancel dialog
    } casos[] = {
        {"awaiting with key", "V", true, 1, 0, "Erro: Não é possível cancelar uma NFe que não foi Autorizada"},
        {"cancelled without key", "C", false, 1, 0, "Erro: O documento já está cancelado."},
        {"regular without key", "E", false, 1, 0, "dialogo"},
        {"23 h 59 min", "E", true, 23 + 59.0 / 60, 0, "dialogo"},
        {"24 h, yes", "T", true, 24, IDYES, "dialogo"},
        {"24 h, no", "E", true, 24, IDNO, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update notas set astatus = :s, chave_acesso = :k, num_protocolo = '135260000012345', "
                                "dvenda = :d where id = 1"),
                 {{QStringLiteral("s"), QString::fromLatin1(c.Status)},
                  {QStringLiteral("k"), c.ComChave ? QVariant(chave) : QVariant()},
                  {QStringLiteral("d"), FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), Now() - c.HorasAtras / 24)}});
        QString dialogo = QStringLiteral("nenhum");
        TFerramentasConNotas::CancelarNFe = [&](const QString& Chave, const QString& Protocolo) {
            dialogo = Chave + u'|' + Protocolo;
        };
        TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
        for (int i = 0; i < t.ckbStatus->count(); ++i) t.ckbStatus->item(i)->setCheckState(Qt::Unchecked);
        t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2000, 1, 1)));
        t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2099, 12, 31)));
        t.btnPesquisarClick();
        ASSERT_TRUE(t.Model().cdsDados.Locate(QStringLiteral("ID"), 1, {}));
        if (c.Resposta) Caixas.Responder(c.Resposta);
        const QString recusa = QdTeste::Recusa(Caixas, [&] { t.actCancelarNFe->Execute(); });
        const bool pergunta = !Caixas.Caixas().isEmpty() &&
                              Caixas.Ultima().Texto.startsWith(QStringLiteral("Atenção, o prazo limite"));
        EXPECT_EQ(pergunta, c.Resposta != 0);
        if (QLatin1String(c.Esperado) == QLatin1String("dialogo")) {
            EXPECT_EQ(dialogo, (c.ComChave ? chave : QString()) + QStringLiteral("|135260000012345"));
        } else {
            EXPECT_EQ(dialogo, QStringLiteral("nenhum"));
            if (!c.Resposta) { EXPECT_EQ(recusa, QString::fromUtf8(c.Esperado)); }
        }
    }
}

// The group headers stand over their columns in both screens, also after the
// user hides columns or moves one out of its group; titles take two lines.
TEST_F(TConAvanNotasModelTest, GroupHeadersStandOverTheirColumns) {
    const QString participante = QStringLiteral("Participante: COD_PART,NOME_PART,ACGC,AUF,ACIDADE");
    const QString intermediador =
        QStringLiteral("Intermediador: DESCR_IND_INTERMED,COD_INTERMED,NOME_INTERMED,CPF_CNPJ_INTERMED");
    const QString totais = QStringLiteral("Totalizadores: VALOR_CONTABIL,VALOR_IPI,VALOR_FRETE,VALOR_DESCONTO,"
                                          "BASE_ICMS_NORMAL,VR_ICMS_NORMAL,BASE_ISENTAS,BASE_OUTRAS,BASE_ICMS_SUBST,"
                                          "VR_ICMS_SUBST");
    const struct {
        const char* Caso;
        bool Entrada;
        std::function<void(TColumns&)> Mudar;
        QString Faixas;
    } casos[] = {
        {"outbound", false, [](TColumns&) {},
         QStringLiteral("Identificação do Documento: ID,DOCUMENTO,SERIE,ESPECIE,DESC_MODELO | ") + participante +
             QStringLiteral(" | ") + totais + QStringLiteral(" | ") + intermediador},
        {"inbound: model code apart, no #", true, [](TColumns&) {},
         QStringLiteral("Identificação do Documento: DOCUMENTO,SERIE,ESPECIE,MODELO,DESC_MODELO | ") + participante +
             QStringLiteral(" | ") + totais + QStringLiteral(" | ") + intermediador},
        {"outbound, columns hidden and one moved to the end", false,
         [](TColumns& C) {
             // What "Escolher Campos" does, and a saved layout that moved a column.
             for (const char* f : {"ID", "SERIE", "VALOR_IPI", "ACIDADE", "AOBSERVACAO"})
                 C[C.IndexOf(QLatin1String(f))].SetVisible(false);
             C.Delete(C.IndexOf(QStringLiteral("VALOR_FRETE")));
             C.Add(QStringLiteral("VALOR_FRETE"), QStringLiteral("Vr Frete")).SetFaixa(QStringLiteral("Totalizadores"));
         },
         QStringLiteral("Identificação do Documento: DOCUMENTO,ESPECIE,DESC_MODELO | Participante: COD_PART,"
                        "NOME_PART,ACGC,AUF | Totalizadores: VALOR_CONTABIL,VALOR_DESCONTO,BASE_ICMS_NORMAL,"
                        "VR_ICMS_NORMAL,BASE_ISENTAS,BASE_OUTRAS,BASE_ICMS_SUBST,VR_ICMS_SUBST | ") +
             intermediador + QStringLiteral(" | Totalizadores: VALOR_FRETE")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TfrmConAvanNotas& t = c.Entrada ? static_cast<TfrmConAvanNotas&>(*Abrir<TfrmConAvanNotasEnt>())
                                        : *Abrir<TfrmConAvanNotasSai>();
        t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
        t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
        t.btnPesquisarClick();
        c.Mudar(t.dbgResultados->Columns());
        EXPECT_EQ(Cobertura(t, *t.dbgResultados), c.Faixas);
    }
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    t.btnPesquisarClick();
    QCoreApplication::processEvents();
    QHeaderView* cab = t.dbgResultados->horizontalHeader();
    const QFontMetrics fm = cab->fontMetrics();
    EXPECT_GE(cab->height(), 2 * fm.lineSpacing());
    // A title longer than its values wraps: narrower than on one line, never than its longest word.
    const int codigo = cab->sectionSize(t.dbgResultados->Columns().IndexOf(QStringLiteral("COD_PART")));
    EXPECT_LT(codigo, fm.horizontalAdvance(QStringLiteral("Cód. Participante")));
    EXPECT_GT(codigo, fm.horizontalAdvance(QStringLiteral("Participante")));
}

// The footer shows, under each column of "Totalizadores", the total of the
// last search, as Brazilians write it; empty before any search.
TEST_F(TConAvanNotasModelTest, FooterShowsTheLastSearchTotalsUnderTheirColumns) {
    Executar(QStringLiteral("update notas set valor_ipi = 1.5, valor_frete = 1234.56, nvalordesc = 2, ntotdescit = 0.25, "
                            "base_icms_normal = 400, vr_icms_normal = 72, base_isentas = 0.1, base_outras = 0.2, "
                            "base_icms_subst = 0.3, vr_icms_subst = 0.4 where id = 4"));
    Executar(QStringLiteral("update notas set valor_frete = 10 where id = 1"));
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    EXPECT_EQ(Total(t, "VALOR_CONTABIL"), QString());
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 13)));
    t.btnPesquisarClick();
    EXPECT_EQ(Total(t, "VALOR_FRETE"), QStringLiteral("1.244,56"));
    t.ckbModelo->item(5)->setCheckState(Qt::Checked);
    t.btnPesquisarClick();
    ASSERT_EQ(Ids(t.Model()), QStringLiteral("4"));
    // Scrolled to the totals, the cells move with their columns.
    TDBGrid& grade = *t.dbgResultados;
    const int valor = grade.Columns().IndexOf(QStringLiteral("VALOR_CONTABIL"));
    grade.horizontalScrollBar()->setValue(grade.horizontalScrollMode() == QAbstractItemView::ScrollPerItem
                                              ? valor
                                              : grade.horizontalHeader()->sectionPosition(valor));
    ASSERT_GT(grade.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(CoberturaRodape(t, *t.dbgResultados),
              QStringLiteral("400,00: VALOR_CONTABIL | 1,50: VALOR_IPI | 1.234,56: VALOR_FRETE | 2,25: VALOR_DESCONTO | "
                             "400,00: BASE_ICMS_NORMAL | 72,00: VR_ICMS_NORMAL | 0,10: BASE_ISENTAS | "
                             "0,20: BASE_OUTRAS | 0,30: BASE_ICMS_SUBST | 0,40: VR_ICMS_SUBST"));
    for (const char* f : {"VALOR_CONTABIL", "VALOR_FRETE", "VR_ICMS_SUBST"})
        EXPECT_EQ(grade.AlinhamentoRodape(grade.Columns()[grade.Columns().IndexOf(QLatin1String(f))]),
                  Qt::AlignRight);
    FotografarWidget(t, QStringLiteral("fmConAvanNotasSai_rodape"));
    // A search the database refuses (a series longer than its column, as a pasted text may be) closes the
    // result and blanks the footer.
    t.chkSerie->setChecked(true);
    t.edtSerie->SetMaxLength(20);
    t.edtSerie->SetText(QStringLiteral("1234567890"));
    EXPECT_ANY_THROW(t.Pesquisar());
    EXPECT_FALSE(t.Model().cdsDados.Active());
    EXPECT_EQ(Total(t, "VALOR_FRETE"), QString());
}

// A result larger than a packet: the grid shows the first hundred rows while
// the rest are still at the database, and the count and the footer's totals
// (asked of the database) are those of every row, as the walk to the last
// row then finds them.
TEST_F(TConAvanNotasModelTest, TheGridShowsTheFirstRowsBeforeTheLastIsReadAndTheTotalsAreTheWholeResults) {
    Executar(QStringLiteral(R"(execute block as
declare i integer = 1000;
begin
  while (i < 1250) do
  begin
    insert into notas (id, tipo, modelo, astatus, documento, serie, dvenda, dentsaid, valor_contabil, nvalordesc,
                       ntotdescit, emitida, sestacao, acodempresa, tipo_nota_id, ag_marc_preco)
    values (:i, 'S', '55', 'E', :i, '1', timestamp '2026-12-12 08:00:00', timestamp '2026-12-12 08:00:00',
            :i + 0.25, 0, 0, 'T', 1, '1', 1, 'F');
    i = i + 1;
  end
end)"));
    TfrmConAvanNotasSai& t = *Abrir<TfrmConAvanNotasSai>();
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    t.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    TVigiaGrade vigia(*t.dbgResultados);
    t.Model().qryTotais.BeforeOpen = [&](TDataSet&) { vigia.Abriu(); };
    t.btnPesquisarClick();
    // The count and totals read every note of the period: the grid showed the first ones before they were asked.
    EXPECT_EQ(vigia.Aberturas, QList<bool>{true});
    QApplication::processEvents();
    TClientDataSet& d = t.Model().cdsDados;
    EXPECT_TRUE(d.MoreRows());
    const auto plana = Consultar(QStringLiteral("select count(*), sum(valor_contabil) from notas where tipo = 'S' and "
                                                "acodempresa = '1' and astatus in ('E', 'T') and dvenda between '2026-12-01' and "
                                                "'2026-12-31 23:59:59'"))
                           .value(0);
    EXPECT_EQ(t.edtQtdRegistros->text(), plana.value(0).toString());
    EXPECT_EQ(Total(t, "VALOR_CONTABIL"), FormatCurr(QStringLiteral(",0.00"), VarToCurr(plana.value(1))));
    EXPECT_LE(t.dbgResultados->Model().rowCount(), 200);
    const QString quantidade = t.edtQtdRegistros->text();
    const QString total = Total(t, "VALOR_CONTABIL");

    int linhas = 0;
    Currency soma;
    for (d.First(); !d.Eof(); d.Next()) {
        ++linhas;
        soma += d.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    }
    EXPECT_FALSE(d.MoreRows());
    EXPECT_GT(linhas, 250);
    EXPECT_EQ(quantidade, QString::number(linhas));
    EXPECT_EQ(t.Model().Totais().Quantidade, linhas);
    EXPECT_EQ(t.Model().Totais().SomaValorContabil, soma);
    EXPECT_EQ(total, FormatCurr(QStringLiteral(",0.00"), soma));
    EXPECT_EQ(t.dbgResultados->Model().rowCount(), linhas);
}
