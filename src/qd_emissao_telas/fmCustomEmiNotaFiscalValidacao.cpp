// The checks of a note before it is numbered and written: each line as it is
// posted (ValidarItem), every line after an order or a return was loaded
// (ValidarItens), and the NF-e's completeness list run by Validar.
#include "fmCustomEmiNotaFiscal.h"
#include "DBCampos.h"

#include "uMotorFiscalNota.h"

#include <DBGrids.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uQD_Classes.h>
#include <uRegrasFiscais.h>
#include <uTypes.h>

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

#include <utility>
#include <vector>

#include <cmath>

namespace fmCustomEmiNotaFiscalValidacao_impl {

bool EhZero(double Valor) { return std::fabs(Valor) <= 0.0001; }

bool NaLista(const QString& Codigo, const char* Lista) {
    return QString::fromLatin1(Lista).split(u',').contains(Codigo);
}


[[noreturn]] void Recusar(const char* Mensagem) { throw uQD_Classes::EValidationError(QString::fromUtf8(Mensagem)); }

// The three families' validation errors: the loop shows the failing line for
// any of them and lets other errors pass as they are.
bool EhErroValidacao(const std::exception& E) {
    return dynamic_cast<const uQD_Classes::EValidationError*>(&E) ||
           dynamic_cast<const uAppCore::EValidationError*>(&E) || dynamic_cast<const uTypes::EValidationError*>(&E);
}

// Upper-case hexadecimal in groups of 8-4-4-4-12.
const QRegularExpression& PadraoFCI() {
    static const QRegularExpression re(QStringLiteral(
        "([0-9A-F]){8}-([0-9A-F]){4}-([0-9A-F]){4}-([0-9A-F]){4}-([0-9A-F]){12}"));
    return re;
}

const char* const UFsConsumo = "AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO";

}  // namespace fmCustomEmiNotaFiscalValidacao_impl

using namespace fmCustomEmiNotaFiscalValidacao_impl;

void TfrmCustomEmiNotaFiscal::ValidarItem(TDataSet& Itens) {
    auto tx = [&](const char* Nome) { return Itens.FieldByName(QLatin1String(Nome)).AsString(); };
    auto nr = [&](const char* Nome) {
        TField& f = Itens.FieldByName(QLatin1String(Nome));
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    const QString cst = tx("cst");
    const QString situacao = RegrasFiscais::Situacao(cst);
    if (cdsDados.FieldByName(QStringLiteral("FIN_NFE")).AsString() == QStringLiteral("1")) {
        if (RegrasFiscais::SituacaoComAliquotaICMS(situacao) && EhZero(nr("npercicms")))
            Recusar("Alíquota de ICMS não informada. Verifique se o CST está sendo informado corretamente ou informe "
                    "a aliquota corretamente.");
        if (RegrasFiscais::SituacaoComST(situacao) && EhZero(nr("perc_icms_st")))
            Recusar("Alíquota de ICMS ST não informada. Verifique se o CST está sendo informado corretamente ou "
                    "informe a aliquota corretamente.");
    }
    const QString fci = tx("num_fci").trimmed();
    if (NaLista(cst.left(1), "3,5,8") && Config && Config->GetExigirFCI() && fci.isEmpty())
        Recusar("O número FCI (Ficha de Conteúdo de Importação) deve ser informado quando a origem da mercadoria é "
                "3,5 ou 8");
    if (!fci.isEmpty() && !PadraoFCI().match(tx("num_fci")).hasMatch())
        Recusar("O número FCI (Ficha de Conteúdo de Importação) informado é inválido. Verifique se o FCI está sendo "
                "informado corretamente e tente novamente");
    const double fator = nr("nfator_red");
    if (!(fator > 0.001) || fator > 1.001)
        Recusar("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um).");

    const QString cstPIS = tx("cst_pis"), cstCOFINS = tx("cst_cofins");
    if (cstPIS != cstCOFINS &&
        MessageBox(QStringLiteral("CST PIS e CST COFINS estão diferentes. Confirma?"), QStringLiteral("Aviso"),
                   MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
    if (cdsDados.FieldByName(QStringLiteral("TIPO")).AsString() != QStringLiteral("E")) {
        if (cstPIS >= QStringLiteral("50") && cstPIS != QStringLiteral("99")) Recusar("CST PIS inválido para nota de saída");
        if (cstCOFINS >= QStringLiteral("50") && cstCOFINS != QStringLiteral("99"))
            Recusar("CST COFINS inválido para nota de saída");
        if (cstPIS == QStringLiteral("01")) {
            if (EhZero(nr("vr_base_pis")))
                Recusar("Vr. da Base do PIS não informada. Informação necessária para gerar o SPED Fiscal");
            if (cstCOFINS == QStringLiteral("01") && EhZero(nr("vr_base_cofins")))
                Recusar("Vr. da Base do COFINS não informada. Informação necessária para gerar o SPED Fiscal");
            if (EhZero(nr("perc_pis"))) Recusar("% PIS não informado. Informação necessária para gerar o SPED Fiscal");
            if (cstCOFINS == QStringLiteral("01") && EhZero(nr("perc_cofins")))
                Recusar("% COFINS não informado. Informação necessária para gerar o SPED Fiscal");
            if (EhZero(nr("vr_pis"))) Recusar("Vr. do PIS não informado. Informação necessária para gerar o SPED Fiscal");
            if (cstCOFINS == QStringLiteral("01") && EhZero(nr("vr_cofins")))
                Recusar("Vr. do COFINS não informado. Informação necessária para gerar o SPED Fiscal");
        }
        if (NaLista(cstPIS, "04,06") && !EhZero(nr("perc_pis")))
            Recusar("Percentual do PIS inválido para CST informada, deve ser 0(zero).");
        if (NaLista(cstCOFINS, "04,06") && !EhZero(nr("perc_cofins")))
            Recusar("Percentual do COFINS inválido para CST informada, deve ser 0(zero).");
    } else {
        ValidarPISCOFINSEntrada(Itens);
    }
    if (tx("aunidade").trimmed().isEmpty()) Recusar("A unidade do produto deve ser informada.");
    if (!tx("cod_anp").trimmed().isEmpty()) {
        if (!NaLista(tx("uf_consumo"), UFsConsumo)) Recusar("A UF de consumo não foi informada corretamente");
        const int tamanho = int(tx("desc_anp").size());
        if (tamanho < 2 || tamanho > 95) Recusar("A descrição do ANP não foi informada corretamente");
    }
    if (!tx("lote").trimmed().isEmpty()) {
        TField& fabricacao = Itens.FieldByName(QStringLiteral("data_fabricacao"));
        TField& vencimento = Itens.FieldByName(QStringLiteral("data_vencimento"));
        // A missing expiry reads as day zero: earlier than any manufacturing date.
        auto dia = [](TField& F) { return F.IsNull() ? 0.0 : std::floor(F.AsDateTime().Value()); };
        if (dia(vencimento) < dia(fabricacao)) Recusar("A data de fabricação deve ser menor que a data do vencimento");
        if (fabricacao.IsNull()) Recusar("A data de fabricação do lote não foi informada");
        if (vencimento.IsNull()) Recusar("A data de vencimento do lote não foi informada");
    }
    const double desconto = nr("nvalordesc");
    if (!EhZero(desconto) && !(desconto < nr("ncalcsubtotal") - 0.0001))
        Recusar("O valor do desconto deve ser menor que o subtotal.");
    TField& rma = cdsDados.FieldByName(QStringLiteral("RMA_ID"));
    if (!rma.IsNull() && Connection) {
        IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select acodproduto from rma where id = :id"));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(rma.AsInteger());
        q->Open();
        const QString produto = q->IsEmpty() ? QString() : q->GetFieldValue(QStringLiteral("acodproduto")).toString();
        if (produto.trimmed() != tx("acodproduto").trimmed())
            throw uQD_Classes::EValidationError(
                Format(QStringLiteral("Este item difere do item informado no RMA.\r\nVerifique e tente novamente\r\n"
                                      "Produto: %s-%s"),
                       {tx("acodproduto"), tx("descr_servico")}));
    }
    if (&Itens == &FMotor->Itens() && FMotor->EhOperacaoInterestadualDIFAL() && !(nr("perc_icms_uf_dest") > 0.001))
        Recusar("Percentual do ICMS para UF de destino não pode ser 0(zero).");
}

void TfrmCustomEmiNotaFiscal::ValidarPISCOFINSEntrada(TDataSet& Itens) {
    auto codigo = [&](const char* Nome) { return Itens.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    auto zero = [&](const char* Nome) {
        TField& f = Itens.FieldByName(QLatin1String(Nome));
        return f.IsNull() || EhZero(f.AsFloat());
    };
    if (!codigo("cst_pis").isEmpty() && codigo("cst_pis") != QStringLiteral("99"))
        Recusar("CST PIS inválido para emissão de nota fiscal eletrônica de entrada");
    if (!codigo("cst_cofins").isEmpty() && codigo("cst_cofins") != QStringLiteral("99"))
        Recusar("CST COFINS inválido para emissão de nota fiscal eletrônica de entrada");
    if (zero("vr_base_pis")) Recusar("Vr. da Base do PIS não informada. Informação necessária para gerar o SPED Fiscal");
    if (zero("vr_base_cofins"))
        Recusar("Vr. da Base do COFINS não informada. Informação necessária para gerar o SPED Fiscal");
}

void TfrmCustomEmiNotaFiscal::ValidarItens() {
    Log(QStringLiteral("Validando items..."));
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        Log(QStringLiteral("Validando items: Validando item Id %1").arg(cdsItens.FieldByName(QStringLiteral("item_id")).AsInteger()));
        try {
            ValidarItem(cdsItens);
        } catch (const std::exception& e) {
            if (!EhErroValidacao(e)) throw;
            religar.dismiss();
            cdsItens.EnableControls();
            PageControl1->setCurrentWidget(tsItens);
            dbgItems->setFocus();
            throw;
        }
    }
    Log(QStringLiteral("Itens validados"));
}

bool TfrmCustomEmiNotaFiscal::EhEmissaoNFe() { return ObterModelo() == QStringLiteral("55"); }

QString TfrmCustomEmiNotaFiscal::MensagemPrimeiroProblema(const QString& Linha) {
    QString problema = Linha;
    if (problema.startsWith(QLatin1String("Erro: "))) problema.remove(0, 6);
    return QStringLiteral("\r\nPrimeiro: ") + problema +
           QString::fromUtf8("\r\nA lista completa está na aba 'Validações'.");
}

void TfrmCustomEmiNotaFiscal::ValidarItensNFe() {
    memValidacoes->clear();
    if (!EhEmissaoNFe()) return;
    // A cursor of its own: the grid keeps its line.
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    int problemas = 0;
    QString primeiro;
    // The codes of the IBS/CBS group where the note carries it: the writer
    // would leave a line without them out of the group.
    const bool reforma = LevaGrupoIBSCBS();
    std::vector<std::pair<const char*, const char*>> campos{{"cod_ncm", "O código NCM do item não foi informado"},
                                                            {"cst_pis", "O código CST do PIS não foi informado"},
                                                            {"cst_cofins", "O código CST do COFINS não foi informado"}};
    if (reforma) {
        campos.emplace_back("cst_ibs_cbs", "O CST do IBS/CBS do item %1 não foi informado");
        campos.emplace_back("class_trib_ibs_cbs", "O cClassTrib do IBS/CBS do item %1 não foi informado");
    }
    for (itens.First(); !itens.Eof(); itens.Next()) {
        auto tx = [&](const char* Nome) { return itens.FieldByName(QLatin1String(Nome)).AsString(); };
        for (const auto& [campo, obs] : campos) {
            if (!CampoEmBranco(itens.FieldByName(QLatin1String(campo)))) continue;
            QString texto = QString::fromUtf8(obs);
            if (texto.contains(QLatin1String("%1"))) texto = texto.arg(tx("item_id"));
            const QString linha = Format(QStringLiteral("Produto: %s - %s - %s, Obs.: %s"),
                                         {tx("acodproduto"), tx("areferencia"), tx("descr_servico"),
                                          texto});
            if (primeiro.isEmpty()) primeiro = linha;
            AdicionarValidacao(linha);
            ++problemas;
        }
    }
    if (problemas > 0) {
        PageControl1->setCurrentWidget(tsValidacoes);
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Existe(m) produto(s) com informação(ões) ausente(s) ou inválida(s)") +
            MensagemPrimeiroProblema(primeiro));
    }
}

void TfrmCustomEmiNotaFiscal::cdsItensBeforePost() {
    // The pipeline, the backup, the engine's own recomputation and an
    // apportionment post lines the user did not touch: checked when typed.
    if (FGravando || FRecuperando || FEmTotais || FMotor->Rateando()) return;
    if (cdsDados.FieldByName(QStringLiteral("TIPO")).AsString() == QStringLiteral("E") &&
        cdsItens.FieldByName(QStringLiteral("devolucao_id")).IsNull()) {
        // The other lines read in place: the line being posted stays where it is.
        bool deDevolucao = false;
        for (int linha = 0; linha < cdsItens.GridRowCount() && !deDevolucao; ++linha)
            cdsItens.ReadGridRow(linha, [&] {
                deDevolucao = !cdsItens.FieldByName(QStringLiteral("devolucao_id")).IsNull();
            });
        if (deDevolucao)
            Recusar("Não é possível adicionar itens que não sejam de uma devolução quando já foram carregados "
                    "itens de alguma");
    }
    if (CarregandoPedido || CarregandoDocumento) return;
    ValidarItem(cdsItens);
    FMotor->ConferirPrecoDaLinha();
}
