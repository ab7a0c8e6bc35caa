// The save of a recorded note: the checks, then the header, items, payments,
// titles, referenced documents, the electronic-document columns, the stock
// and the history, each by an explicit insert in the form's own transaction,
// committed once at the end. Any failure rolls all of it back and leaves the
// note on the screen (and in its recovery file) for correction.
#include "fmCustomLanNotaFiscal.h"

#include <IBSQL.h>
#include <Dinheiro.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmDocumentosFiscais.h>
#include <dmNotas_Items.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTabWidget>
#include <QWidget>

#include <cmath>

namespace fmCustomLanNotaFiscalGravacao_impl {

// Saving runs in three layers. The button's action asks about missing titles or a missing
// category, GravarLancamento validates the note and keeps the status window and the error path,
// and ExecutarGravacao writes each part through the session FSessao. The id that the header insert
// returns is the key handed to the later steps, so the header has to go first. That id reaches
// GravarLancamento only after the commit; until then it stays -1, which means nothing was stored
// and the form must not be cleared.
const char* const DevolucoesEntrada =
    "1201,1202,1203,1204,1208,1209,1410,1411,1553,1660,1661,1662,1918,1919,2201,2202,2203,2204,2208,2209,2410,2411,"
    "2553,2660,2661,2662,2918,2919,3201,3202,3211,3503,3553,";
const char* const DevolucoesSaida =
    "5201,5202,5203,5204,5208,5209,5410,5411,5412,5413,5553,5555,5556,5660,5661,5662,5918,5919,6201,6202,6203,6204,"
    "6208,6209,6410,6411,6412,6413,6553,6555,6556,6660,6661,6662,6918,6919,7201,7202,7210,7211";

// The lists hold four-digit codes: a shorter text must not match part of one.
bool CFOPDeDevolucao(const QString& CFOP) {
    // The length test also turns away an empty CFOP, which contains() would otherwise find in any
    // text and so take for a return.
    if (CFOP.size() != 4) return false;
    // For example, "1202" is found in the entry list and "6202" in the exit list, while "5102" is
    // in neither and so is no return.
    return QString::fromLatin1(DevolucoesEntrada).contains(CFOP) || QString::fromLatin1(DevolucoesSaida).contains(CFOP);
}

// Text made only of blanks counts as no value, but a zero does not: its text is "0".
bool SemValorGravacao(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

// The item columns written as the item holds them.
const char* const ColunasItem[] = {
    "acodproduto", "nqtde",        "npreco",          "npercdesc",       "nvalordesc",     "astatus",
    "npercicms",   "npercipi",     "nfator_red",      "tributacao",      "acodempresa",    "descr_servico",
    "nvaloripi",   "qtde_dev",     "cfop",            "cst",             "cst_a_nf",       "cst_b_nf",
    "vr_base_icms", "vr_icms",     "vr_frete",        "npercfrete",      "vr_seguro",      "npercseguro",
    "vr_despesas", "npercdespesas", "vr_base_icms_st", "vr_icms_st",     "mva",            "aunidade",
    "cst_pis",     "cst_cofins",   "vr_base_pis",     "vr_base_cofins",  "vr_pis",         "vr_cofins",
    "perc_pis",    "perc_cofins",  "vr_liq",          "cod_ncm",         "nunid_trans",    "vr_custo_adic",
    "nperccustoadic", "vr_custo_adic_frete", "nperccustoadicfrete", "vr_base_fcp", "vr_fcp", "perc_fcp",
    "vr_base_fcp_st", "vr_fcp_st", "perc_icms_st"};

// Each name in ColunasItem must also be a parameter here, because GravarItens fills those in a
// loop. The parameters outside that list, such as nsubtotal, nperciss, md5 and the three vr_base
// columns for other, exempt and untaxed ICMS, are set there one by one. A new column therefore
// needs its name, its parameter and one of those two ways of filling it.
QString SqlInsertItemLan() {
    return QStringLiteral(
        "insert into notas_items \r\n"
        "(id, nota_id, item_id, acodproduto, nqtde, npreco, npercdesc, nvalordesc, nsubtotal, astatus, npercicms, "
        "npercipi,\r\n"
        "nfator_red, tributacao, acodempresa, descr_servico, nvr_comissao_vend, nprecocompra,\r\n"
        "nprecocusto, nvaloripi, qtde_dev, cfop, cst, cst_a_nf, cst_b_nf, vr_base_icms, vr_icms, nperciss, \r\n"
        "vr_frete, npercfrete, vr_seguro, npercseguro, vr_despesas, npercdespesas, vr_base_icms_st, vr_icms_st, mva, "
        "aunidade, \r\n"
        "vr_base_outras_icms, vr_base_isentas_icms, vr_base_nao_trib_icms, \r\n"
        "cst_pis, cst_cofins, vr_base_pis, vr_base_cofins, vr_pis, vr_cofins, perc_pis, perc_cofins, vr_liq, md5, "
        "cod_ncm, \r\n"
        "nunid_trans, vr_custo_adic, nperccustoadic, vr_custo_adic_frete, nperccustoadicfrete, \r\n"
        "vr_base_fcp, vr_fcp, perc_fcp, vr_base_fcp_st, vr_fcp_st, perc_icms_st)\r\n"
        "values \r\n"
        "(gen_id(notas_items_idgen, 1), :nota_id, :item_id, :acodproduto, :nqtde, :npreco, :npercdesc, :nvalordesc, :nsubtotal, :astatus, "
        ":npercicms, :npercipi,\r\n"
        ":nfator_red, :tributacao, :acodempresa, :descr_servico, :nvr_comissao_vend, :nprecocompra,\r\n"
        ":nprecocusto, :nvaloripi, :qtde_dev, :cfop, :cst, :cst_a_nf, :cst_b_nf, :vr_base_icms, :vr_icms, :nperciss, "
        "\r\n"
        ":vr_frete, :npercfrete, :vr_seguro, :npercseguro, :vr_despesas, :npercdespesas, :vr_base_icms_st, "
        ":vr_icms_st, :mva, :aunidade, \r\n"
        ":vr_base_outras_icms, :vr_base_isentas_icms, :vr_base_nao_trib_icms, \r\n"
        ":cst_pis, :cst_cofins, :vr_base_pis, :vr_base_cofins, :vr_pis, :vr_cofins, :perc_pis, :perc_cofins, :vr_liq, "
        ":md5, :cod_ncm, \r\n"
        ":nunid_trans, :vr_custo_adic, :nperccustoadic, :vr_custo_adic_frete, :nperccustoadicfrete, \r\n"
        ":vr_base_fcp, :vr_fcp, :perc_fcp, :vr_base_fcp_st, :vr_fcp_st, :perc_icms_st)");
}

// A column the dataset lacks and a column that is null both give an empty QVariant, which is
// written as null. A misspelt name therefore raises no error here, so the names in ColunasItem
// must match the dataset's.
QVariant ValorDoItem(TDataSet& D, const char* Nome) {
    TField* f = D.FindField(QLatin1String(Nome));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

}  // namespace fmCustomLanNotaFiscalGravacao_impl

using namespace fmCustomLanNotaFiscalGravacao_impl;

// At most one question is asked. A note of type "02" without titles gets the first one, and after
// a Yes the missing titles also satisfy the later test, so the category is not asked about. With
// titles present, only a missing category is questioned.
void TfrmCustomLanNotaFiscal::actGravarExecute() {
    const QString atipo = cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    const bool semTitulos = cdsCPCR.IsEmpty();
    // No is the default button, so pressing Enter by reflex does not save a note without its
    // titles.
    if (atipo == QStringLiteral("02") && semTitulos &&
        MessageBox(QString::fromUtf8("Atenção! As duplicatas ainda não foram lançadas. Deseja prosseguir mesmo assim?"),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    // Types other than "01" and "02" are saved without either question.
    if (atipo != QStringLiteral("01") && atipo != QStringLiteral("02")) {
        GravarLancamento();
        return;
    }
    // Without titles there is no category to check, so a "01" note with none is saved straight
    // away.
    if (semTitulos || !SemValorGravacao(CategoriaTitulos())) {
        GravarLancamento();
        return;
    }
    if (MessageBox(QString::fromUtf8("Atenção! A categoria de pagamento e recebimento das duplicatas não foi definida. "
                                     "Deseja prosseguir mesmo assim?"),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
        GravarLancamento();
}

// Runs one save attempt from start to end. The inner block exists so that its guard closes the
// status window before PrepararNovoLancamento shows its message; a failure leaves through the same
// guard.
void TfrmCustomLanNotaFiscal::GravarLancamento() {
    // A value still being typed reaches the dataset.
    if (QWidget* foco = focusWidget()) {
        // Taking the focus away makes the editor finish its input, and giving it back leaves the
        // user in the same control if the save is refused.
        focusNextChild();
        foco->setFocus();
    }
    // Posts an item still being edited, so that the validation, the totals and the item loop all
    // see its final values.
    cdsItens.CheckBrowseMode();
    FStatus = MostrarStatus(QStringLiteral("Aguarde, processando..."), true, 100);
    GravandoNota = true;
    int notaId = -1;
    {
        // Runs on each way out of the block, exceptions included. The exchange empties FStatus
        // before the window is closed, so the member does not keep pointing at a closed window.
        auto fim = qScopeGuard([this] {
            FecharStatus(std::exchange(FStatus, nullptr));
            GravandoNota = false;
        });
        // Stands before the transaction and outside the try: a note refused here leaves with only
        // the guard's clean-up, since this save has written nothing yet.
        ValidarNota();
        // A return keeps the totals it already has, while other notes are recomputed just before
        // they are written. With CFOP "1102" the totals are calculated again; with "1202" they are
        // left alone.
        if (!CFOPDeDevolucao(cdsDados.FieldByName(QStringLiteral("CFOP")).AsString().trimmed())) CalcularTotais();
        Status(QStringLiteral("Aguarde, processando... Analisando os dados"));
        QCoreApplication::processEvents();
        // A transaction already open on the session is used as it is, and then the commit or
        // rollback below ends that one.
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
        try {
            ExecutarGravacao(notaId);
        } catch (...) {
            // A question answered No stops with EAbort: rolled back the same
            // way, and the application's handler shows nothing for it.
            notaId = -1;
            OnErroGravacao(this, std::current_exception());
        }
        Status(QString::fromUtf8("Aguarde, processando... Concluindo Operação"));
        QCoreApplication::processEvents();
    }
    // Only a committed note clears the form. If the error handler returns instead of throwing, the
    // -1 still keeps the note on the screen.
    if (notaId != -1) PrepararNovoLancamento(notaId);
}

// The order matters: the questions and the status change come before the first insert, the header
// before the rows that carry its id, and the commit last. An exception in any step before the
// commit goes to GravarLancamento with NotaId untouched.
void TfrmCustomLanNotaFiscal::ExecutarGravacao(int& NotaId) {
    Status(QStringLiteral("Aguarde, processando... Gravando no Banco de Dados"));
    PrepararGravacao();
    // PrepararGravacao may have posted the header, so it is opened again for the three values
    // below. A header already in edit or insert state is left in that state.
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    // Text that is not a number becomes 0 here, without an exception.
    cdsDados.FieldByName(QStringLiteral("documento")).SetValue(GetNumero().trimmed().toLongLong());
    cdsDados.FieldByName(QStringLiteral("serie")).SetAsString(GetSerie());
    cdsDados.FieldByName(QStringLiteral("modelo")).SetAsString(GetModelo());
    Status(QStringLiteral("Aguarde, processando... Gravando a Nota Fiscal no Banco de Dados"));
    // The header has not been posted since the three assignments above, so InserirNota works from
    // the values in its edit buffer.
    const int id = InserirNota(cdsDados);
    // Comes after the header insert but inside the same transaction, so an exception here undoes
    // the header too.
    VerificarNCMCadastrado(cdsItens);
    Status(QStringLiteral("Aguarde, processando... Gravando os itens da Nota Fiscal no Banco de Dados"));
    GravarItens(cdsItens, id);
    Status(QStringLiteral("Aguarde, processando... Gravando os Meios de Pgto da Nota Fiscal no Banco de Dados"));
    GravarPagamentos(cdsPgtos, id);
    Status(QString::fromUtf8("Aguarde, processando... Gravando os Títulos a receber no Banco de Dados"));
    GerarTitulos(cdsGerarContas, id);
    Status(QString::fromUtf8("Aguarde, processando... Gravando os Documentos Referênciados no Banco de Dados"));
    GravarNotasRef(cdsNotasRef, id);
    Status(QString::fromUtf8("Aguarde, processando... Fase de Pós-processamento"));
    GravarXMLProtocolo(id);
    Status(QStringLiteral("Aguarde, processando... Atualizando o estoque"));
    DoBaixarEstoque(id);
    ConferirPedidoCompra(id);
    Status(QString::fromUtf8("Aguarde, processando... Registrando o histórico"));
    RegistrarHistorico(id);
    Status(QString::fromUtf8("Efetivando as mudanças no banco de dados..."));
    FSessao->Commit();
    // Set only once the commit has succeeded, because the caller takes any value other than -1 as
    // a stored note.
    NotaId = id;
    // The note is stored: a file that cannot be removed does not undo that.
    try {
        ExcluirArquivoRecuperacao();
    } catch (const std::exception& e) {
        if (auto log = GetLogger()) log->Warn(QString::fromUtf8(e.what()));
    }
}

// Rolls back first and then throws the same exception on, so the caller still gets the original
// type and message. The check avoids a rollback when no transaction is open any more.
void TfrmCustomLanNotaFiscal::TratarErroGravacao(QObject*, std::exception_ptr E) {
    if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
    std::rethrow_exception(E);
}

// Sets the header's status to "E" when each item is a purchase for own use or consumption, or of a
// fixed asset. One item of another kind is enough to leave the status as it was.
void TfrmCustomLanNotaFiscal::PrepararGravacao() {
    ConferirTotalParcelas();
    // Starts true and is cleared by the first item that does not fit, which also ends the loop.
    // With no items it stays true and the status is set.
    bool usoOuAtivo = true;
    TClientDataSet itens;
    // The clone has its own position, so the grid's current item does not move, and the reset
    // drops the source's filter and index, so that all items are examined.
    itens.CloneCursor(cdsItens, true);
    for (itens.First(); !itens.Eof() && usoOuAtivo; itens.Next()) {
        const QString cfop = itens.FieldByName(QStringLiteral("cfop")).AsString().trimmed();
        usoOuAtivo = TCFOP::EhCompra(cfop) && (TCFOP::EhUsoConsumo(cfop) || TCFOP::EhAtivoImobilizado(cfop));
    }
    if (!usoOuAtivo) return;
    if (cdsDados.State() == dsBrowse) cdsDados.Edit();
    cdsDados.FieldByName(QStringLiteral("astatus")).SetAsString(QStringLiteral("E"));
    cdsDados.Post();
}

// Compares the instalments with the note's book value before anything is inserted. Without
// instalments there is nothing to compare and no question is asked.
void TfrmCustomLanNotaFiscal::ConferirTotalParcelas() {
    if (Parcelas.isEmpty()) return;
    Currency total;
    for (const TContaItemGen& p : Parcelas) total += p.Valor;
    const Currency nota = cdsDados.FieldByName(QStringLiteral("valor_contabil")).AsCurrency();
    // Currency amounts are fixed-point with four decimals, so a real difference is at least 0.0001
    // and the tolerance only absorbs the conversion to double. Three instalments of 33.33 against
    // a note of 100.00 differ by 0.01, so the question is asked.
    if (std::fabs((total - nota).ToDouble()) <= 0.00001) return;
    // Any answer but Yes raises the silent EAbort, which takes the same rollback path as an error.
    if (MessageBox(Format(QString::fromUtf8("Os total das duplicatas (%s) não bate com o total da nota (%s). Continua "
                                            "assim mesmo?"),
                          {FormatCurr(QStringLiteral("###,###,##0.00"), total),
                           FormatCurr(QStringLiteral("###,###,##0.00"), nota)}),
                   QString::fromUtf8("Gravação da Nota"), MB_YESNO | MB_ICONWARNING) != IDYES)
        Abort();
}

// The new id is read from the insert's own result, so the text from GetSQLInsertNota must return a
// column named id. It has to be read before Close.
int TfrmCustomLanNotaFiscal::InserirNota(TDataSet& Dados) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao->GetDatabase());
    cmd.SetTransaction(&FSessao->GetTransaction());
    cmd.SQL().SetText(GetSQLInsertNota());
    PreencherParametrosNota(cmd, Dados);
    cmd.ExecQuery();
    const int id = cmd.FieldByName(QStringLiteral("id")).AsInteger();
    cmd.Close();
    return id;
}

// One prepared statement is executed again for each item. Parameters keep their values between
// executions, so each one must be set or cleared in every round, or an item would be stored with a
// value of the one before.
void TfrmCustomLanNotaFiscal::GravarItens(TClientDataSet& Itens, int NotaId) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao->GetDatabase());
    cmd.SetTransaction(&FSessao->GetTransaction());
    cmd.SQL().SetText(SqlInsertItemLan());
    cmd.Prepare();
    // Keeps the grid from following the cursor through the loop. The guard turns it on again even
    // when an insert throws.
    Itens.DisableControls();
    auto religar = qScopeGuard([&] { Itens.EnableControls(); });
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        // The id comes from the generator as each item is written: one per
        // item, in the grid's order, without a round trip of its own.
        auto p = [&](const char* Nome) -> TParam& { return cmd.ParamByName(QLatin1String(Nome)); };
        p("nota_id").SetAsInteger(NotaId);
        p("item_id").SetValue(ValorDoItem(Itens, "item_id"));
        for (const char* c : ColunasItem) p(c).SetValue(ValorDoItem(Itens, c));
        const QVariant subtotal = ValorDoItem(Itens, "ncalcsubtotal");
        // The stored subtotal comes from the calculated column ncalcsubtotal. Like nperciss, which
        // is read from niss, it has another name in the dataset and so cannot be part of
        // ColunasItem.
        p("nsubtotal").SetValue(subtotal);
        p("nperciss").SetValue(ValorDoItem(Itens, "niss"));
        // Skips the first digit of the three-digit CST, the origin of the goods, and keeps the tax
        // situation: "060" gives "60".
        const QString situacao = Itens.FieldByName(QStringLiteral("cst")).AsString().mid(1, 2);
        const QVariant liquido = ValorDoItem(Itens, "vr_liq");
        const QVariant zero = QVariant::fromValue(Currency());
        // At most one of the three bases receives the net value. An item with CST "060" and a net
        // value of 280.00 stores 280.00 here and zero in the next two; with "000" all three are
        // zero. A matching item whose net value is null stores null, not zero.
        p("vr_base_outras_icms").SetValue(situacao == QStringLiteral("60") ? liquido : zero);
        p("vr_base_isentas_icms").SetValue(situacao == QStringLiteral("40") ? liquido : zero);
        p("vr_base_nao_trib_icms").SetValue(situacao == QStringLiteral("41") ? liquido : zero);
        // The commission is the class's percentage of the item's subtotal, with the excess
        // decimals cut off and not rounded.
        const Currency comissao =
            AplicarPercentual(Itens.FieldByName(QStringLiteral("ncalcsubtotal")).AsCurrency(),
                              Itens.FieldByName(QStringLiteral("nperc_comiss_classe")).AsFloat(), TRegraDinheiro::Truncar);
        p("nvr_comissao_vend").SetValue(QVariant::fromValue(comissao));
        p("nprecocompra").Clear();
        p("nprecocusto").Clear();
        // The digest covers the item's own note and item numbers as written.
        const QVariant notaAntes = Itens.FieldByName(QStringLiteral("nota_id")).Value();
        // The item is opened for editing only because CalcularHash reads the dataset itself, and
        // the new note number must be in it at that moment.
        Itens.Edit();
        Itens.FieldByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        p("md5").SetAsString(TNotas_Items::CalcularHash(Itens));
        Itens.FieldByName(QStringLiteral("nota_id")).SetValue(notaAntes);
        // Nothing is posted, so the items in memory stay as the user left them, and a save that is
        // rolled back can be tried again. The digest is already in its parameter by now.
        Itens.Cancel();
        cmd.ExecQuery();
    }
}

// Completes the header row in a second statement, found by the id InserirNota returned. A header
// without XML or protocol number writes null to both columns.
void TfrmCustomLanNotaFiscal::GravarXMLProtocolo(int NotaId) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao->GetDatabase());
    cmd.SetTransaction(&FSessao->GetTransaction());
    // A savepoint is not a commit: the rows inserted so far stay part of the transaction, and a
    // full rollback still removes them.
    cmd.SQL().SetText(QStringLiteral("savepoint nf_salva"));
    cmd.ExecQuery();
    cmd.SQL().SetText(QStringLiteral("update notas set\r\nnfe_xml = :nfe_xml,\r\nnum_protocolo = :num_protocolo\r\nwhere id = :id"));
    cmd.ParamByName(QStringLiteral("nfe_xml")).SetValue(ValorDoItem(cdsDados, "nfe_xml"));
    cmd.ParamByName(QStringLiteral("num_protocolo")).SetValue(ValorDoItem(cdsDados, "num_protocolo"));
    cmd.ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    cmd.ExecQuery();
}

// The history names the note by its type, number, series and model and not by the id. It reads
// them after ExecutarGravacao has put the final values in the header, and the status may by then
// be the "E" set in PrepararGravacao.
void TfrmCustomLanNotaFiscal::RegistrarHistorico(int) {
    auto h = [this](const char* Nome) { return cdsDados.FieldByName(QLatin1String(Nome)).AsString(); };
    // The session's transaction is passed on so that the history entry is committed or undone
    // together with the note. With no user logged on, the user code is -1.
    TDocumentosFiscais::RegistrarHistorico(h("tipo"), h("documento"), h("serie"), h("modelo"), GetTextoHistorico(),
                                           h("astatus"), UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : -1,
                                           &FSessao->GetTransaction());
}

// Called after the commit, once the status window is closed. What belongs to the stored note is
// cleared before the message, and the new entry starts when the user has closed it.
void TfrmCustomLanNotaFiscal::PrepararNovoLancamento(int) {
    LimparReferencias();
    // Instalments left over would be compared with the next note's value in ConferirTotalParcelas.
    Parcelas.clear();
    MessageBox(QString::fromUtf8("Operação executada com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
    NovoLancamento();
    // The focus goes to the sector box only if it can take it; otherwise the type box gets it,
    // when the form has one.
    if (dlcbSetores && dlcbSetores->isVisible() && dlcbSetores->isEnabled())
        dlcbSetores->setFocus();
    else if (dlcbTipo)
        dlcbTipo->setFocus();
    PageControl1->setCurrentWidget(tsGeral);
}
