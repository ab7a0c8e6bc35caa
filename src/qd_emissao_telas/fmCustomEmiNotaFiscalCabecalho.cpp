// The header rules of the emission form: participant, note type, CFOP,
// intermediary, the checks before a save, the XML folder and the product
// typed on a line.
#include "fmCustomEmiNotaFiscal.h"

#include "uGravacaoNotaSaida.h"
#include "uMotorFiscalNota.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConsulta.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <Servicos.h>
#include <fmDlgValidacaoCEP.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreValidadores.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

namespace fmCustomEmiNotaFiscalCabecalho_impl {

bool Branco(const QVariant& V) { return V.isNull() || !V.isValid() || V.toString().trimmed().isEmpty(); }

IConsultaPtr Consulta(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

}  // namespace fmCustomEmiNotaFiscalCabecalho_impl

using namespace fmCustomEmiNotaFiscalCabecalho_impl;

void TfrmCustomEmiNotaFiscal::CampoCabecalhoAlterado(TField& Campo) {
    if (FRecuperando) return;  // the backup's values are copied as they were
    const QString nome = Campo.FieldName().toUpper();
    if (nome == QStringLiteral("ACODCLIENTE") || nome == QStringLiteral("ACODFORNECEDOR")) {
        AtualizarParticipante(Campo.Value());
    } else if (nome == QStringLiteral("CFOP")) {
        CFOPAlterado();
    } else if (nome == QStringLiteral("TIPO_NOTA_ID")) {
        TipoNotaAlterado();
    } else if (nome == QStringLiteral("ACODINTERMED")) {
        CarregarIntermediador(Campo.Value());
    } else if (nome == QStringLiteral("FIN_NFE")) {
        // A complementary, adjustment or return note takes a typed goods value.
        const bool normal = Campo.AsString() == QStringLiteral("1");
        if (edtValorMerc) {
            edtValorMerc->SetReadOnly(normal);
            edtValorMerc->setStyleSheet(normal ? QStringLiteral("background-color: silver;") : QString());
        }
    }
}

void TfrmCustomEmiNotaFiscal::AtualizarParticipante(const QVariant& Codigo) {
    if (CarregandoParticipante) return;
    CarregandoParticipante = true;
    auto fim = qScopeGuard([this] { CarregandoParticipante = false; });
    CarregarParticipante(Codigo);
}

void TfrmCustomEmiNotaFiscal::PreencherParticipante(TDataSet& Consulta) {
    Log(QStringLiteral("Carregando dados do participante..."));
    auto c = [&](const char* Nome) { return Consulta.FieldByName(QLatin1String(Nome)).Value(); };
    auto h = [&](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    h("ANOMECLIENTE").SetValue(c("anome"));
    h("AENDERECO").SetValue(c("aendereco"));
    h("NNUMERO").SetValue(c("nnumero").isNull() ? QVariant(0) : c("nnumero"));
    h("ABAIRRO").SetValue(c("abairro"));
    h("ACIDADE").SetValue(c("acidade"));
    h("IND_IE").SetValue(c("ind_ie"));
    const QString uf = c("auf").toString().trimmed();
    h("AUF").SetAsString(uf.isEmpty() && Config ? Config->GetUF() : uf);
    h("ACEP").SetValue(c("acep"));
    h("AFONE").SetValue(c("afone"));
    if (c("cod_pais").toString().trimmed() != QStringLiteral("1058")) {
        h("DOC_ESTRANGEIRO").SetAsString(c("doc_estrangeiro").toString().trimmed());
        h("ACGC").Clear();
        h("ACGF").Clear();
    } else if (c("atipo").toString() != QStringLiteral("J")) {
        h("ACGC").SetEditMask(QStringLiteral("###.###.###-##;0; "));
        h("ACGC").SetValue(c("acpf"));
        h("ACGF").SetValue(c("acgf"));
    } else {
        h("ACGC").SetEditMask(QStringLiteral("##.###.###/####-##;0; "));
        h("ACGC").SetValue(Branco(c("acgc")) ? c("acpf") : c("acgc"));
        h("ACGF").SetValue(c("acgf"));
    }
    AtualizarDestaqueTributos(h("ACGF").AsString(), h("CFOP").AsString());
    h("COD_MUNICIPIO").SetValue(c("cod_municipio"));
    h("CRT").SetValue(c("crt"));
    Log(QStringLiteral("Dados do participante carregados com sucesso"));
}

void TfrmCustomEmiNotaFiscal::LimparParticipante() {
    for (const char* c : {"ANOMECLIENTE", "AENDERECO", "NNUMERO", "ABAIRRO", "ACIDADE", "IND_IE", "AUF", "ACEP",
                          "AFONE", "ACGC", "ACGF", "COD_MUNICIPIO"})
        cdsDados.FieldByName(QLatin1String(c)).Clear();
}

void TfrmCustomEmiNotaFiscal::CFOPAlterado() {
    TField& cfop = cdsDados.FieldByName(QStringLiteral("CFOP"));
    TField& desc = cdsDados.FieldByName(QStringLiteral("DESC_CFOP"));
    if (cfop.IsNull() || !Connection) {
        desc.Clear();
        AtualizarDestaqueTributos(cdsDados.FieldByName(QStringLiteral("ACGF")).AsString(), cfop.AsString());
        return;
    }
    IConsultaPtr q = Consulta(QStringLiteral("select adescnatope, calc_icms_inter from operacoes where acodnatope = :cfop"));
    q->Params().ParamByName(QStringLiteral("cfop")).SetAsString(cfop.AsString());
    q->Open();
    desc.SetValue(q->IsEmpty() ? QVariant() : q->GetFieldValue(QStringLiteral("adescnatope")));
    AtualizarDestaqueTributos(cdsDados.FieldByName(QStringLiteral("ACGF")).AsString(), cfop.AsString());
}

void TfrmCustomEmiNotaFiscal::TipoNotaAlterado() {
    TField& tipo = cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID"));
    if (tipo.IsNull() || !Connection) {
        cdsDados.FieldByName(QStringLiteral("ATIPO")).Clear();
        return;
    }
    IConsultaPtr q = Consulta(QStringLiteral("select atipo, lbaixa_estoque, latlz_precocompra, excluir_icms_pis_cofins "
                                             "from tipos_nota where id = :tipo_nota_id"));
    q->Params().ParamByName(QStringLiteral("tipo_nota_id")).SetValue(tipo.Value());
    q->Open();
    for (const char* c : {"ATIPO", "LBAIXA_ESTOQUE", "LATLZ_PRECOCOMPRA", "EXCLUIR_ICMS_PIS_COFINS"}) {
        const QVariant v = q->IsEmpty() ? QVariant() : q->GetFieldValue(QLatin1String(c));
        cdsDados.FieldByName(QLatin1String(c)).SetValue(v.isNull() ? QVariant() : QVariant(v.toString()));
    }
}

void TfrmCustomEmiNotaFiscal::CarregarIntermediador(const QVariant& Codigo) {
    TField& nome = cdsDados.FieldByName(QStringLiteral("ANOMEINTERMED"));
    TField& doc = cdsDados.FieldByName(QStringLiteral("CPF_CNPJ_INTERMED"));
    if (Codigo.isNull() || !Codigo.isValid()) {
        nome.Clear();
        doc.Clear();
        return;
    }
    IConsultaPtr q = Consulta(QStringLiteral(
        "select i.arazaosocial, coalesce(nullif(i.acpf, ''), i.acgc) cpf_cnpj_intermed, i.atipo, i.cod_pais \r\n"
        "from fornecedor i where i.acodfornecedor = :codigo and i.acodempresa = :acodempresa"));
    q->Params().ParamByName(QStringLiteral("codigo")).SetValue(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) {
        nome.Clear();
        doc.Clear();
        MessageBox(QString::fromUtf8("Intermediador não cadastrado"), QString::fromUtf8("Intermediador da transação"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    if (cdsDados.State() != dsEdit && cdsDados.State() != dsInsert) cdsDados.Edit();
    nome.SetValue(q->GetFieldValue(QStringLiteral("arazaosocial")));
    if (q->GetFieldValue(QStringLiteral("cod_pais")).toString().trimmed() != QStringLiteral("1058")) {
        doc.Clear();
    } else {
        doc.SetEditMask(q->GetFieldValue(QStringLiteral("atipo")).toString() == QStringLiteral("J")
                            ? QStringLiteral("##.###.###/####-##;0; ")
                            : QStringLiteral("###.###.###-##;0; "));
        doc.SetValue(q->GetFieldValue(QStringLiteral("cpf_cnpj_intermed")));
    }
    Log(QStringLiteral("Dados do intermediador carregados com sucesso"));
}

bool TfrmCustomEmiNotaFiscal::ValidarCFOPTipoNota(const QString& CFOP, const QVariant& TipoNotaId) {
    IConsultaPtr q = Consulta(QStringLiteral("select count(*) from tipos_nota_cfops where tipo_id = :tipo_id and cfop = :cfop"));
    q->Params().ParamByName(QStringLiteral("tipo_id")).SetValue(TipoNotaId);
    q->Params().ParamByName(QStringLiteral("cfop")).SetAsString(CFOP);
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

void TfrmCustomEmiNotaFiscal::AplicarObservacaoExclusaoICMS() { Gravacao().AplicarObservacaoExclusaoICMS(); }

// ---------------------------------------------------------------------------------------------------------------
// The checks before a save.
void TfrmCustomEmiNotaFiscal::VerificarPastaXML() {
    if (!Config || !Config->GetGravarXmlWS()) return;
    const QString pasta = Config->GetPastaXmlWS();
    if (QDir(pasta).exists() && !pasta.trimmed().isEmpty()) return;
    if (!QStringLiteral("55,58,59,65").split(u',').contains(cdsDados.FieldByName(QStringLiteral("MODELO")).AsString()))
        return;
    const QString erro =
        QString::fromUtf8("O diretório de armazenamento dos XMLs não foi informado, não é possivel continuar.");
    if (MessageBox(Format(QString::fromUtf8("O diretório (%s) de armazenamento dos XMLs é inválido. Deseja "
                                            "configurá-lo agora?"),
                          {pasta}),
                   Format(QString::fromUtf8("Diretório (%s) de armazenamento dos XMLs"), {pasta}),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        throw Exception(erro);
    const QString escolhida = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), QString());
    if (escolhida.isEmpty()) throw Exception(erro);
    Config->GravarPastaXmlWS(escolhida);
}

void TfrmCustomEmiNotaFiscal::ValidarParticipante() {
    const QString uf = cdsDados.FieldByName(QStringLiteral("AUF")).AsString().trimmed();
    const QString ie = cdsDados.FieldByName(QStringLiteral("ACGF")).AsString().trimmed();
    if (!ie.isEmpty() && !TValidador::ValidarIE(ie, uf) && GetLocalConfig().GetValidarIE()) {
        Destacar(dbeCGF);
        if (MessageBox(QString::fromUtf8("A IE informada parece inválida. Por favor, antes de continuar, verifique no "
                                         "site do SINTEGRA se está correta. Deseja continuar assim mesmo?"),
                       QString::fromUtf8("Validação dos dados do participante"),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            Abort();
    }
    const QString d = Digitos(cdsDados.FieldByName(QStringLiteral("ACGC")).AsString());
    if (uf != QStringLiteral("EX")) {
        if ((d.size() == 11 && !TCPF::EhValido(d, true)) || (d.size() == 14 && !TCNPJ::EhValido(d, true))) {
            Destacar(dbeCNPJ);
            throw uQD_Classes::EValidationError(QString::fromUtf8("CPF/CNPJ inválido"));
        }
        if (d.isEmpty() && CPFCNPJObrigatorio()) {
            Destacar(dbeCNPJ);
            throw uQD_Classes::EValidationError(
                QString::fromUtf8("CPF/CNPJ é requerido para operações de compra e venda"));
        }
    }
    if (uf == QStringLiteral("EX")) return;
    const QString tipo = cdsDados.FieldByName(QStringLiteral("TIPO")).AsString();
    if (tipo == QStringLiteral("E") && cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).IsNull()) {
        Destacar(edtDest_Remet);
        Destacar(edtNomeParticipante);
        throw Exception(QStringLiteral("Digite o Remetente/Fornecedor"));
    }
    if (tipo == QStringLiteral("S") && cdsDados.FieldByName(QStringLiteral("ACODCLIENTE")).IsNull()) {
        Destacar(edtDest_Remet);
        throw Exception(QString::fromUtf8("Digite o Destinatário/Cliente"));
    }
}

void TfrmCustomEmiNotaFiscal::ValidarEndereco() {
    auto erro = [this](const QString& Texto) {
        PageControl1->setCurrentWidget(tsGeral);
        throw uQD_Classes::EValidationError(Texto);
    };
    auto campo = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    if (campo("AENDERECO").AsString().trimmed().isEmpty())
        erro(QString::fromUtf8("Endereço inválido. Informe corretamente"));
    if (campo("NNUMERO").IsNull())
        erro(QString::fromUtf8("Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)"));
    if (campo("ABAIRRO").AsString().trimmed().isEmpty()) erro(QString::fromUtf8("Bairro inválido. Informe corretamente"));
    const QString uf = campo("AUF").AsString().trimmed().toUpper();
    const int codUF = TUFs::CodigoIBGE(uf);
    TCidades::ValidarMunicipio(campo("COD_MUNICIPIO").AsString(), quint8(codUF < 0 ? 0 : codUF));
    if (uf == QStringLiteral("EX")) {
        if (campo("UF_EMBARQUE").AsString().trimmed().isEmpty()) erro(QStringLiteral("Informe a UF de embarque corretamente."));
        if (campo("LOCAL_EMBARQUE").AsString().trimmed().isEmpty())
            erro(QStringLiteral("Informe o local do embarque corretamente."));
        return;
    }
    const QString cep = campo("ACEP").AsString().trimmed();
    if (!cep.isEmpty()) {
        if (TValidador::ValidarCEP(cep, uf) || TCEPS::CepDesativado(cep)) return;
        bool naoAvisar = false;
        TfrmDlgValidacaoCEP::Confirmar(cep, uf, naoAvisar);
        if (!naoAvisar) erro(QString::fromUtf8("CEP inválido ou incompativel com a UF informada. Digite-o corretamente"));
        return;
    }
    if (TUFs::IndiceDaSigla(uf) < 0) erro(QString::fromUtf8("UF não informada ou é inválida. Informe corretamente"));
}

// ---------------------------------------------------------------------------------------------------------------
// Items.
int TfrmCustomEmiNotaFiscal::TipoCodigo(const QString& Coluna) {
    const QString c = Coluna.toLower();
    if (c == QStringLiteral("acodproduto")) return 0;
    if (c == QStringLiteral("areferencia")) return 1;
    if (c == QStringLiteral("acodbarras")) return 2;
    throw EArgumentoInvalido(QString::fromUtf8("Tipo de código do produto não implementado."));
}

bool TfrmCustomEmiNotaFiscal::OutraGuardaLevantada(int Tipo) const {
    for (int k = 0; k < 3; ++k)
        if (k != Tipo && FGuardaCodigo[k]) return true;
    return false;
}

QString TfrmCustomEmiNotaFiscal::ConverterCodigoProduto(const QString& Texto) {
    if (!Config || Config->GetReferenciaOuCodigo() || GetLocalConfig().GetUsarCodBarras()) return Texto;
    const int digitos = Config->GetQtdeDigCodProduto();
    if (digitos <= 0 || Texto.trimmed().isEmpty()) return Texto;
    return QStringLiteral("%1").arg(StrToInt64(Texto.trimmed()), digitos, 10, QLatin1Char('0'));
}

void TfrmCustomEmiNotaFiscal::VerificarProdutoCadastrado(int Tipo, const QString& Codigo) {
    if (Codigo.trimmed().isEmpty() || !Connection) return;
    static const char* const Colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    // The column is one of three fixed names; the code is bound, and names
    // a product of the company only.
    IConsultaPtr q = Consulta(QStringLiteral("select count(*) from produtos where %1 = :codigo and acodempresa = "
                                             ":acodempresa")
                                  .arg(QLatin1String(Colunas[Tipo])));
    q->Params().ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Produto não cadastrado"));
}

void TfrmCustomEmiNotaFiscal::ProdutoDigitado(const QString& Coluna) {
    const int tipo = TipoCodigo(Coluna);
    if (OutraGuardaLevantada(tipo) || FGravando || FRecuperando) return;
    AntesCarregarProduto();
    TField& campo = cdsItens.FieldByName(Coluna);
    if (campo.IsNull()) {
        for (const char* c : {"npreco", "aunidade", "nqtde", "npercdesc", "npercicms", "perc_icms_st", "npercipi",
                              "nfator_red", "tributacao", "descr_servico", "nprecocompra", "cod_ncm", "cst"})
            cdsItens.FieldByName(QLatin1String(c)).Clear();
        return;
    }
    FGuardaCodigo[tipo] = true;
    auto baixar = qScopeGuard([this, tipo] { FGuardaCodigo[tipo] = false; });
    FMotor->CarregarProduto(campo.AsString(), TTipoCodigoProduto(tipo));
    if (!CarregandoDocumento) AtualizarUnidadesProduto();
}

void TfrmCustomEmiNotaFiscal::CopiarValorParaTodos(const QString& Campo) {
    CampoCopiado = Campo;
    AntesCopiarParaTodos();
    auto depois = qScopeGuard([this] {
        DepoisCopiarParaTodos();
        CampoCopiado.clear();
    });
    const QString valor = cdsItens.FieldByName(Campo).AsString();
    EditarTodosOsItens([&] {
        cdsItens.Edit();
        cdsItens.FieldByName(Campo).SetAsString(valor);
        cdsItens.Post();
    });
}

void TfrmCustomEmiNotaFiscal::EditarTodosOsItens(const std::function<void()>& Editar) {
    const TBookmark marca = cdsItens.GetBookmark();
    cdsItens.DisableControls();
    auto fim = qScopeGuard([&] {
        if (cdsItens.BookmarkValid(marca)) cdsItens.GotoBookmark(marca);
        cdsItens.EnableControls();
    });
    // Each post would otherwise recompute the whole note and rewrite the backup,
    // which grows with the square of the lines: both run once, after the last
    // line, also when a line is refused half-way.
    FEditandoTodosOsItens = true;
    auto concluir = [this] {
        FEditandoTodosOsItens = false;
        if (CalculoAutomatico()) AtualizarTotais();
        SalvarAutoSalvamento();
    };
    try {
        for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) Editar();
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}
