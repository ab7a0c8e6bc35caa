// The checks of a recorded note before it is stored: the header (number,
// series, dates, CFOP, address, participant, access key) and every item. Each
// refusal names what to correct; a box the user must change is shown and
// painted light red first.
#include "fmCustomLanNotaFiscal.h"

#include <DBGrids.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmRegioes.h>
#include <dmEmpresas.h>
#include <fmDlgValidacaoCEP.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>
#include <uNFe_Util.h>
#include <uQD_Classes.h>
#include <uTypes.h>
#include <ztDBEdits.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

#include <cmath>

namespace fmCustomLanNotaFiscalValidacao_impl {

[[noreturn]] void RecusarNota(const QString& Mensagem) { throw uQD_Classes::EValidationError(Mensagem); }

bool CampoSemTexto(const TField& F) { return F.IsNull() || F.AsString().trimmed().isEmpty(); }

QString SoDigitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

bool ConstaDaLista(const QString& Codigo, const char* Lista) {
    return !Codigo.isEmpty() && QString::fromLatin1(Lista).split(u',').contains(Codigo);
}

const char* const CFOPsTransferencia =
    "1151,1152,1154,1408,1409,1552,1557,1658,1659,2151,2152,2154,2408,2409,2552,2557,2658,2659,5151,5152,5154,5408,"
    "5409,5552,5557,5658,5659,6151,6152,6154,6408,6409,6552,6557,6658,6659";

bool EhRecusaDeValidacao(const std::exception& E) {
    return dynamic_cast<const uQD_Classes::EValidationError*>(&E) ||
           dynamic_cast<const uAppCore::EValidationError*>(&E) || dynamic_cast<const uTypes::EValidationError*>(&E);
}

// The first eight digits of the company's CNPJ.
QString RaizCNPJDaEmpresa() {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select acgc from cademp where acodemp = :acodemp"));
    q->Params().ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QString() : SoDigitos(q->GetFieldValue(QStringLiteral("acgc")).toString()).left(8);
}

}  // namespace fmCustomLanNotaFiscalValidacao_impl

using namespace fmCustomLanNotaFiscalValidacao_impl;

void TfrmCustomLanNotaFiscal::ValidarNota() {
    ValidarCabecalho();
    ValidarItens();
}

void TfrmCustomLanNotaFiscal::ValidarCabecalho() {
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    QWidget* foco = focusWidget();
    if (foco && (foco == edtNumNota || foco == edtSerie)) focusNextChild();
    if (ExisteNota(GetCodParticipante(), GetModelo(), GetNumero(), GetSerie())) {
        Destacar(edtNumNota);
        RecusarNota(QString::fromUtf8("Esse documento ja foi lançado."));
    }
    ValidarNumero();
    if (GetSerie().trimmed().isEmpty()) {
        Destacar(edtSerie);
        RecusarNota(QString::fromUtf8("Série do documento inválida."));
    }
    if (h("dvenda").IsNull()) {
        Destacar(edtDataEmissao);
        RecusarNota(QString::fromUtf8("Informe a data de emissão do documento."));
    }
    if (h("dentsaid").IsNull()) {
        Destacar(edtDataEntSai);
        RecusarNota(QString::fromUtf8("Informe a data de entrada/saída do documento."));
    }
    const QString cfop = h("cfop").AsString().trimmed();
    if (cfop.isEmpty()) {
        Destacar(edtCFOP);
        Destacar(edtDescCFOP);
        RecusarNota(QStringLiteral("CFOP inválido. Digite o CFOP corretamente"));
    }
    ValidarEndereco();
    if (h("frete").IsNull()) RecusarNota(QStringLiteral("Informe o tipo de Frete"));
    const QString tipo = h("tipo").AsString();
    if (tipo == QStringLiteral("E") && ConstaDaLista(cfop.left(1), "5,6,7"))
        RecusarNota(QString::fromUtf8("CFOP de saída para nota de entrada não é permitido"));
    if (tipo == QStringLiteral("S") && ConstaDaLista(cfop.left(1), "1,2,3")) {
        Destacar(edtCFOP);
        Destacar(edtDescCFOP);
        RecusarNota(QString::fromUtf8("CFOP de entrada para nota de saída não é permitido"));
    }
    if (ConstaDaLista(cfop, CFOPsTransferencia)) {
        const QString raiz = SoDigitos(h("acgc").AsString()).left(8);
        if (raiz.size() != 8 || raiz != RaizCNPJDaEmpresa())
            RecusarNota(QString::fromUtf8("Notas de transferência só são permitidas para empresas com o mesmo CNPJ Base"));
    }
    ValidarParticipante();
    if (GetNumero().trimmed().isEmpty()) RecusarNota(QString::fromUtf8("O campo documento é requerido"));
    if (CampoSemTexto(h("especie"))) RecusarNota(QString::fromUtf8("O campo espécie é requerido"));
    const QString status = h("astatus").AsString();
    if (status != QStringLiteral("E") && status != QStringLiteral("T"))
        RecusarNota(QString::fromUtf8("O status informado não é válido"));
    const double emissao = h("dvenda").AsDateTime().Value();
    const double entrada = h("dentsaid").AsDateTime().Value();
    if (std::floor(emissao) - std::floor(entrada) > 0.001)
        RecusarNota(QString::fromUtf8("A data de emissão não pode ser maior que a data de entrada/saída."));
    const QString especie = h("especie").AsString();
    const QString modelo = h("modelo").AsString();
    if (especie != QStringLiteral("R")) {
        const bool eletronica = modelo == QStringLiteral("55") || modelo == QStringLiteral("1B");
        const int numero = int(GetNumero().trimmed().size()), serie = int(GetSerie().trimmed().size());
        if (eletronica ? numero < 9 : numero != 6)
            RecusarNota(QString::fromUtf8("Qtde de dígitos do número do documento incompatível com o modelo"));
        if (eletronica ? serie < 3 : serie != 1)
            RecusarNota(QString::fromUtf8("Qtde de dígitos da série do documento incompatível com o modelo"));
    }
    if (h("emitida").AsString() == QStringLiteral("T") && modelo == QStringLiteral("01")) {
        if (h("form_ini").AsInteger() == 0 || h("form_fin").AsInteger() == 0)
            RecusarNota(QString::fromUtf8("Nota fiscal modelo 1 sem número de formulário"));
        if (CampoSemTexto(h("aidf"))) RecusarNota(QString::fromUtf8("Nota fiscal modelo 1 sem número de AIDF"));
    }
    if (especie == QStringLiteral("N") && modelo == QStringLiteral("55") && CampoSemTexto(h("chave_acesso")))
        RecusarNota(QString::fromUtf8("Nota Fiscal Eletronica/Avulsa sem Chave de Acesso"));
    ValidarSerie();
    if (entrada < emissao) RecusarNota(QString::fromUtf8("Data de emissão posterior à data de entrada/saída"));
    const bool compativel = (especie == QStringLiteral("R") && modelo == QStringLiteral("00")) ||
                            (especie == QStringLiteral("N") && ConstaDaLista(modelo, "01,02,55,1B")) ||
                            (especie == QStringLiteral("C") && modelo == QStringLiteral("37"));
    if (!compativel) RecusarNota(QString::fromUtf8("Espécie incompatível com o modelo do documento"));
    if ((tipo == QStringLiteral("E") && !(cfop < QStringLiteral("5000"))) ||
        (tipo == QStringLiteral("S") && cfop < QStringLiteral("5000")))
        RecusarNota(QString::fromUtf8("CFOP incompatível com a operação (tipo)"));
    if (especie != QStringLiteral("R") && modelo == QStringLiteral("37") &&
        (CampoSemTexto(h("num_ecf")) || CampoSemTexto(h("numero_serie_ecf"))))
        RecusarNota(QString::fromUtf8("Cupom Fiscal sem dados sobre a ECF"));
    const QString chave = h("chave_acesso").AsString().trimmed();
    if (especie != QStringLiteral("R") && !chave.isEmpty()) {
        QString codUF;
        TRegioes::ObterCodUF(h("auf").AsString().trimmed(), codUF);
        if (codUF.trimmed().isEmpty())
            RecusarNota(QString::fromUtf8("O código da UF no cadastro de regiões não foi informado"));
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from notas where chave_acesso = :chave and tipo = :tipo"));
        q->Params().ParamByName(QStringLiteral("chave")).SetAsString(chave);
        q->Params().ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
        q->Open();
        if (q->Fields()[0].AsInteger() > 0) {
            Destacar(edtChaveAcesso);
            RecusarNota(QString::fromUtf8("Já existe um documento cadastrado com essa chave de acesso"));
        }
        TChaveAcesso objeto(chave);
        objeto.Validar();
        objeto.ValidarDataEmissao(h("dvenda").AsDateTime());
        objeto.ValidarModelo(modelo);
        objeto.ValidarSerie(GetSerie().trimmed().rightJustified(3, u'0'));
        objeto.ValidarNumero(GetNumero().trimmed().rightJustified(9, u'0'));
    }
    ConferirTotalDoArquivo();
}

void TfrmCustomLanNotaFiscal::ConferirTotalDoArquivo() {
    const auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    // The file's vNF is the note's total (ST, IPI, freight in it), not the
    // goods': compared with the goods a note with ST would always ask.
    const Currency xml = h("vr_nf_xml").AsCurrency();
    if (std::fabs(xml.ToDouble()) > 0.001 && std::fabs((h("valor_contabil").AsCurrency() - xml).ToDouble()) > 0.01 &&
        MessageBox(QString::fromUtf8("O valor total da nota sofreu alteração com diferença superior a R$ 0,01."
                                     "\r\nDeseja continuar mesmo assim?"),
                   QString::fromUtf8("Lançamento de NF-e"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        throw EOperationError(QString::fromUtf8("Operação cancelada pelo usuário"));
}

void TfrmCustomLanNotaFiscal::ValidarNumero() {
    if (GetNumero().trimmed().toLongLong() == 0) {
        Destacar(edtNumNota);
        RecusarNota(QString::fromUtf8("Informe o número do documento e tente novamente."));
    }
}

void TfrmCustomLanNotaFiscal::ValidarSerie() {
    const QString modelo = cdsDados.FieldByName(QStringLiteral("modelo")).AsString();
    if (modelo == QStringLiteral("37") || modelo == QStringLiteral("00")) return;
    bool ok = false;
    GetSerie().trimmed().toInt(&ok);
    if (!ok) RecusarNota(QString::fromUtf8("Série inválida"));
}

void TfrmCustomLanNotaFiscal::ValidarEndereco() {
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    if (CampoSemTexto(h("aendereco"))) {
        Destacar(edtEndereco);
        RecusarNota(QString::fromUtf8("Endereço inválido. Informe corretamente"));
    }
    if (h("nnumero").IsNull()) {
        Destacar(edtNumero);
        RecusarNota(QString::fromUtf8("Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com "
                                  "0(zero)"));
    }
    if (CampoSemTexto(h("abairro"))) {
        Destacar(edtBairro);
        RecusarNota(QString::fromUtf8("Bairro inválido. Informe corretamente"));
    }
    const QString uf = h("auf").AsString().trimmed().toUpper();
    const int codUF = TUFs::CodigoIBGE(uf);
    TCidades::ValidarMunicipio(h("cod_municipio").AsString(), quint8(codUF < 0 ? 0 : codUF));
    if (uf == QStringLiteral("EX")) return;
    const QString cep = h("acep").AsString().trimmed();
    if (TValidador::ValidarCEP(cep, uf) || TCEPS::CepDesativado(cep)) return;
    bool naoAvisar = false;
    TfrmDlgValidacaoCEP::Confirmar(cep, uf, naoAvisar);
    if (naoAvisar) return;
    Destacar(edtCEP);
    RecusarNota(QString::fromUtf8("CEP inválido ou incompativel com a UF informada. Digite-o corretamente"));
}

void TfrmCustomLanNotaFiscal::ValidarParticipante() {
    auto h = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    const QString uf = h("auf").AsString().trimmed();
    const QString ie = h("acgf").AsString().trimmed();
    if (!ie.isEmpty() && !TValidador::ValidarIE(ie, uf) && GetLocalConfig().GetValidarIE()) {
        Destacar(dbeCGF);
        if (MessageBox(QString::fromUtf8("A IE informada parece inválida. Por favor, antes de continuar, verifique no "
                                         "site do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                       QString::fromUtf8("Validação dos dados do participante"),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            Abort();
    }
    const QString d = SoDigitos(h("acgc").AsString());
    if (d.isEmpty() && uf != QStringLiteral("EX")) {
        Destacar(dbeCNPJ);
        RecusarNota(QString::fromUtf8("CPF/CNPJ é requerido para operações de compra e venda"));
    }
    if ((d.size() == 11 && !TCPF::EhValido(d, true)) || (d.size() == 14 && !TCNPJ::EhValido(d, true))) {
        Destacar(dbeCNPJ);
        RecusarNota(QString::fromUtf8("CPF/CNPJ inválido"));
    }
    const QString tipo = h("tipo").AsString();
    if (tipo == QStringLiteral("E") && h("acodfornecedor").IsNull()) {
        Destacar(edtCodParticipante);
        Destacar(edtNomeParticipante);
        throw Exception(QStringLiteral("Digite o Remetente/Fornecedor"));
    }
    if (tipo == QStringLiteral("S") && h("acodcliente").IsNull()) {
        Destacar(edtCodParticipante);
        Destacar(edtNomeParticipante);
        throw Exception(QString::fromUtf8("Digite o Destinatário/Cliente"));
    }
}

void TfrmCustomLanNotaFiscal::ValidarChaveAcesso(const QString& Chave) {
    if (Chave.isEmpty()) return;
    static const QRegularExpression formato(QStringLiteral("^[0-9]{6}[A-Z0-9]{12}[0-9]{26}$"));
    if (!formato.match(Chave).hasMatch() || !TChaveAcesso(Chave).Validar())
        RecusarNota(QString::fromUtf8("Chave de acesso inválida"));
}

void TfrmCustomLanNotaFiscal::ValidarCFOPUF(const QString& CFOP, const QString& UFParticipante_,
                                            const QString& UFEmpresa_) {
    if ((UFParticipante_ == UFEmpresa_ && CFOP.startsWith(u'6')) ||
        (UFParticipante_ != UFEmpresa_ && CFOP.startsWith(u'5')))
        RecusarNota(QString::fromUtf8("CFOP incompatível com a UF do cliente"));
}

void TfrmCustomLanNotaFiscal::ConferirCFOPTipoNota(const QString& CFOP, const QVariant& TipoNota,
                                                   const QString& Complemento) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    // The registry may keep a code with its dot ("5.102"): the dot is not part of it.
    q->GetSQL().SetText(QStringLiteral(
        "select count(*) from tipos_nota_cfops where tipo_id = :tipo_id and replace(cfop, '.', '') = :cfop"));
    q->Params().ParamByName(QStringLiteral("tipo_id")).SetValue(TipoNota);
    q->Params().ParamByName(QStringLiteral("cfop")).SetAsString(CFOP);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        RecusarNota(Format(QString::fromUtf8("CFOP (%s) incompatível com o tipo de Nota %s"), {CFOP, Complemento}));
}

void TfrmCustomLanNotaFiscal::AvisarCFOPIncompativelUF(const QString& CFOP) {
    ConferirCFOPTipoNota(CFOP, cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value(), QString());
    const QString uf = cdsDados.FieldByName(QStringLiteral("AUF")).AsString();
    if (!TCFOP::CompativelComUF(CFOP, uf, UFDaEmpresa()) &&
        MessageBox(Format(QString::fromUtf8("Possível incompatibilidade do CFOP (%s) com a UF do destinatário (%s). "
                                            "Deseja continuar?"),
                          {CFOP, uf}),
                   QString::fromUtf8("Emissão de Nota Fiscal"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
}

void TfrmCustomLanNotaFiscal::ValidarItens() {
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    const QVariant tipoNota = cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value();
    const QString uf = cdsDados.FieldByName(QStringLiteral("AUF")).AsString();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        ValidarItem(itens);
        const QString produto = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const QString cfop = itens.FieldByName(QStringLiteral("cfop")).AsString().trimmed();
        if (ExigeCFOPItem()) {
            if (cfop.isEmpty()) RecusarNota(Format(QString::fromUtf8("CFOP inválido, Produto: %s"), {produto}));
            ConferirCFOPTipoNota(cfop, tipoNota, QStringLiteral("- Produto: ") + produto);
            if (!TCFOP::CompativelComUF(cfop, uf, UFDaEmpresa()))
                RecusarNota(QString::fromUtf8("CFOP incompatível com a UF, Produto: ") + produto);
        }
        const QString cst = itens.FieldByName(QStringLiteral("cst")).AsString().trimmed();
        if (cst.isEmpty()) RecusarNota(Format(QString::fromUtf8("CST inválido, Produto: %s"), {produto}));
        if (cst.mid(1, 2) == QStringLiteral("00") &&
            std::fabs(itens.FieldByName(QStringLiteral("npercicms")).AsFloat()) <= 0.0001)
            RecusarNota(QString::fromUtf8("Nota/Cupom contém item tributado com aliquota 0%"));
        auto baseZerada = [&](const char* Base) { return std::fabs(itens.FieldByName(QLatin1String(Base)).AsFloat()) < 0.00001; };
        if (itens.FieldByName(QStringLiteral("cst_pis")).AsString() == QStringLiteral("01") && baseZerada("vr_base_pis"))
            RecusarNota(QString::fromUtf8("Nota/Cupom contém item tributado pelo PIS mas a base está zerada"));
        if (itens.FieldByName(QStringLiteral("cst_cofins")).AsString() == QStringLiteral("01") &&
            baseZerada("vr_base_cofins"))
            RecusarNota(QString::fromUtf8("Nota/Cupom contém item tributado pelo COFINS mas a base está zerada"));
        TField& rma = cdsDados.FieldByName(QStringLiteral("RMA_ID"));
        if (!rma.IsNull()) {
            IConsultaPtr q = FSessao->NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select acodproduto from rma where id = :id"));
            q->Params().ParamByName(QStringLiteral("id")).SetValue(rma.Value());
            q->Open();
            const QString doRMA = q->IsEmpty() ? QString() : q->GetFieldValue(QStringLiteral("acodproduto")).toString();
            if (doRMA.trimmed() != produto.trimmed())
                RecusarNota(Format(QString::fromUtf8("Este item difere do item informado no RMA.\r\nVerifique e tente "
                                                 "novamente\r\nProduto: %s-%s"),
                               {produto, itens.FieldByName(QStringLiteral("descr_servico")).AsString()}));
        }
    }
}

void TfrmCustomLanNotaFiscal::ValidarTodosItens() {
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        try {
            ValidarItem(cdsItens);
        } catch (const std::exception& e) {
            if (!EhRecusaDeValidacao(e)) throw;
            religar.dismiss();
            cdsItens.EnableControls();
            PageControl1->setCurrentWidget(tsItens);
            dbgItens->setFocus();
            throw;
        }
    }
}
