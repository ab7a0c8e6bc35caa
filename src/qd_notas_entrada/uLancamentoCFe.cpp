#include "uLancamentoCFe.h"

#include <Classes.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmBaseProdutos.h>
#include <dmCFOPs.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmFormasPgto.h>
#include <dmNotas.h>
#include <dmNotas_Items.h>
#include <dmNotas_Pgtos.h>
#include <dmPOS.h>
#include <dmPedidos.h>
#include <dmPedidos_Items.h>
#include <dmTiposNota.h>
#include <dmUsuarios.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>
#include <uCFe.h>
#include <uEmpresaAtual.h>
#include <uNFe_Util.h>

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <initializer_list>

namespace uLancamentoCFe_impl {

// The document's digits laid into a mask of '#' positions; a position with
// no digit left is a blank.
QString Mascarar(const QString& Mascara, const QString& Digitos) {
    QString s;
    int i = 0;
    for (const QChar c : Mascara) s += c != u'#' ? c : (i < Digitos.size() ? Digitos[i++] : QChar(u' '));
    return s;
}

struct TCampo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho = 0;
};

// Money fields are fixed point with four decimals, as the receipt carries them.
void Definir(TClientDataSet& Dados, std::initializer_list<TCampo> Campos) {
    TFieldDefs& defs = Dados.FieldDefs();
    defs.Clear();
    for (const TCampo& c : Campos) {
        TFieldDef& d = defs.Add(QString::fromLatin1(c.Nome), c.Tipo, c.Tipo == ftBCD ? 4 : c.Tamanho);
        if (c.Tipo == ftBCD) d.SetPrecision(18);
    }
}

TField& F(TDataSet& Dados, const char* Nome) { return Dados.FieldByName(QString::fromLatin1(Nome)); }

void Definir(TDataSet& Dados, const char* Nome, const QVariant& Valor) { F(Dados, Nome).SetValue(Valor); }

QVariant ValorOuNulo(TDataSet& Dados, const char* Nome) {
    TField& f = F(Dados, Nome);
    return f.IsNull() ? QVariant() : f.Value();
}

// The number of an address, 0 when it is not one.
int NumeroEndereco(const QString& Texto) { return StrToIntDef(Texto.trimmed(), 0); }

// The file's text after the declaration the receipt is stored with.
QString TextoDoDocumento(const QByteArray& Conteudo) {
    QString texto = QString::fromUtf8(Conteudo);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>\\s*"));
    texto.remove(declaracao);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + texto;
}

// The kinds of the rows of the inconsistency list.
const QString TipoErro = QStringLiteral("E");
const QString TipoInformacao = QStringLiteral("I");

const QString MensagemVerifique = QStringLiteral("Erro: Verifique as inconsistências e tente novamente.");
const QString MensagemFormasNaoVinculadas =
    QStringLiteral("Verifique se as formas de pagamento estão vinculadas e tente novamente");

}  // namespace uLancamentoCFe_impl

using namespace uLancamentoCFe_impl;

const QString TLancamentoCFe::PaginaItens = QStringLiteral("tbsItens");
const QString TLancamentoCFe::PaginaInconsistencias = QStringLiteral("tbsInconsistencias");
const QString TLancamentoCFe::PaginaDadosComplementares = QStringLiteral("tbsDadosComplementares");
const QString TLancamentoCFe::TipoPreVenda = QStringLiteral("Pré-Venda");
const QString TLancamentoCFe::TipoDAV = QStringLiteral("DAV");

TLancamentoCFe::TLancamentoCFe(IConnectionSessionPtr Sessao, QObject* Owner)
    : QObject(Owner), FSessao(std::move(Sessao)), FTipoPedido(TipoDAV) {
    const TDBContext ctx = FSessao->Contexto();
    FNotas = std::make_unique<TCuponsFiscaisEletronicos>(nullptr, ctx);
    FProdutos = std::make_unique<TBaseProdutos>(nullptr, ctx, false, 0);
    FProdutos->SetVerificarEstoque(false);
    FPedidos = std::make_unique<TPedidos>(nullptr, ctx);
    FAgentes = std::make_unique<TAgentesCobranca>(nullptr, ctx);
    FPOS = std::make_unique<TPOS>(nullptr, ctx);
    FPedidos->FindByKey(-1);
    CriarCampos();
    DSDados.SetDataSet(&cdsDados);
    DSItens.SetDataSet(&cdsItens);
    DSPgtos.SetDataSet(&cdsPgtos);
    DSInconsistencias.SetDataSet(&cdsInconsistencias);
    DSDados.OnDataChange = [this](QObject*, TField* Field) {
        if (Field) DSDadosDataChange(*Field);
    };
    DSItens.OnDataChange = [this](QObject*, TField* Field) {
        if (Field) DSItensDataChange(*Field);
    };
    DSPgtos.OnDataChange = [this](QObject*, TField* Field) {
        if (Field) DSPgtosDataChange(*Field);
    };
    cdsDados.OnNewRecord = [this](TDataSet&) { cdsDadosNewRecord(); };
    cdsItens.OnNewRecord = [this](TDataSet&) { cdsItensNewRecord(); };
    cdsInconsistencias.OnCalcFields = [this](TDataSet&) { cdsInconsistenciasCalcFields(); };
    F(cdsDados, "CFOP").OnChange = [this](TField& Field) { cdsDadosCFOPChange(Field); };
}

TLancamentoCFe::~TLancamentoCFe() {
    DSDados.SetDataSet(nullptr);
    DSItens.SetDataSet(nullptr);
    DSPgtos.SetDataSet(nullptr);
    DSInconsistencias.SetDataSet(nullptr);
}

void TLancamentoCFe::CriarCampos() {
    Definir(cdsDados, {{"CHAVE_ACESSO", ftString, 44},     {"MODELO", ftString, 2},
                       {"NUM_SERIE_MFE", ftString, 9},     {"DOCUMENTO", ftString, 6},
                       {"TIPO_AMBIENTE", ftInteger},       {"NUM_CAIXA", ftString, 3},
                       {"DVENDA", ftDateTime},             {"XML", ftMemo},
                       {"QTDE_ITEMS", ftInteger},          {"Emit_CNPJ", ftString, 14},
                       {"Emit_ARAZAOSOCIAL", ftString, 55}, {"Emit_AFANTASIA", ftString, 30},
                       {"Emit_IE", ftString, 20},          {"Emit_AENDERECO", ftString, 50},
                       {"Emit_NUMERO", ftInteger},         {"Emit_ABAIRRO", ftString, 72},
                       {"Emit_ACIDADE", ftString, 72},     {"Emit_ACEP", ftString, 8},
                       {"Emit_AUF", ftString, 2},          {"Dest_ACODCLIENTE", ftInteger},
                       {"Dest_CPF_CNPJ", ftString, 20},    {"Dest_ARAZAOSOCIAL", ftString, 55},
                       {"Dest_AENDERECO", ftString, 50},   {"Dest_NUMERO", ftInteger},
                       {"Dest_ABAIRRO", ftString, 72},     {"Dest_ACIDADE", ftString, 72},
                       {"Dest_COD_MUNICIPIO", ftString, 8}, {"Dest_ACEP", ftString, 8},
                       {"Dest_AUF", ftString, 2},          {"Dest_ACOMPLEMENTO", ftString, 60},
                       {"Dest_IE", ftString, 20},          {"Dest_AFONE", ftString, 20},
                       {"VR_PROD", ftBCD},                 {"VR_DESC", ftBCD},
                       {"VR_ICMS", ftBCD},                 {"VR_PIS", ftBCD},
                       {"VR_COFINS", ftBCD},               {"VR_PISST", ftBCD},
                       {"VR_COFINSST", ftBCD},             {"VR_OUTRO", ftBCD},
                       {"VR_TOTAL", ftBCD},                {"VR_TROCO", ftBCD},
                       {"AOBSERVACOES", ftString, 200},    {"TIPO_NOTA_ID", ftInteger},
                       {"CFOP", ftString, 4},              {"DESCR_CFOP", ftString, 100},
                       {"NUM_PEDIDO", ftInteger},          {"COD_VENDEDOR", ftInteger},
                       {"NOME_VENDEDOR", ftString, 45},    {"VR_COMISSAO_VEND", ftBCD},
                       {"COD_CORRETOR", ftInteger},        {"NOME_CORRETOR", ftString, 45},
                       {"VR_COMISSAO_CORR", ftBCD},        {"TRANSPORTADOR_ID", ftInteger},
                       {"NOME_TRANSPORTADOR", ftString, 55}, {"FRETE", ftString, 1},
                       {"VR_FRETE", ftBCD},                {"PESO_BRUTO", ftFloat},
                       {"PESO_LIQ", ftFloat},              {"VOLUMES", ftInteger},
                       {"VOLUMES_ESP", ftString, 10}});
    cdsDados.CreateDataSet();
    Definir(cdsItens, {{"ITEM_ID", ftInteger},       {"ACODPRODUTO", ftString, 14}, {"ACODBARRAS", ftString, 14},
                       {"AREFERENCIA", ftString, 100}, {"ADESCRICAO", ftString, 45}, {"CFOP", ftString, 4},
                       {"COD_NCM", ftString, 8},     {"AUNIDADE", ftString, 6},    {"NQTDE", ftFloat},
                       {"NPRECO", ftFloat},          {"VR_DESC", ftBCD},           {"SUBTOTAL", ftBCD},
                       {"CST", ftString, 4},         {"PERC_ICMS", ftFloat},       {"VR_ICMS", ftBCD},
                       {"CST_PIS", ftString, 2},     {"VR_BASE_PIS", ftBCD},       {"PERC_PIS", ftFloat},
                       {"VR_PIS", ftBCD},            {"VR_BASE_PIS_ST", ftBCD},    {"PERC_PIS_ST", ftFloat},
                       {"VR_PIS_ST", ftBCD},         {"CST_COFINS", ftString, 2},  {"VR_BASE_COFINS", ftBCD},
                       {"PERC_COFINS", ftFloat},     {"VR_COFINS", ftBCD},         {"VR_BASE_COFINS_ST", ftBCD},
                       {"PERC_COFINS_ST", ftFloat},  {"VR_COFINS_ST", ftBCD},      {"TIPO_PRODUTO", ftString, 1}});
    cdsItens.CreateDataSet();
    Definir(cdsPgtos, {{"CODIGO", ftString, 2},
                       {"DESCRICAO", ftString, 30},
                       {"VALOR", ftBCD},
                       {"CODIGO_QD", ftString, 2},
                       {"DESCRICAO_QD", ftString, 30},
                       {"QTD_PARC", ftInteger},
                       {"NSU", ftString, 40},
                       {"NUM_AUT", ftString, 15},
                       {"REDE_ADQ", ftString, 20},
                       {"NSU_VFPE", ftString, 15},
                       {"POS_ID", ftInteger},
                       {"POS_NOME", ftString, 60},
                       {"POS_SERIAL", ftString, 20},
                       {"AGENTE_COBRANCA_ID", ftInteger},
                       {"AGENTE_COBRANCA_NOME", ftString, 40}});
    cdsPgtos.CreateDataSet();
    Definir(cdsInconsistencias, {{"descricao", ftString, 1024}, {"tipo", ftString, 10}});
    cdsInconsistencias.AddField(QStringLiteral("descr_tipo"), ftString, 20, fkCalculated);
    cdsInconsistencias.CreateDataSet();
    cdsInconsistencias.SetIndexFieldNames(QStringLiteral("tipo"));
    // Amounts as Brazilians write them (1.234,56); the issue to the minute.
    for (TClientDataSet* d : {&cdsDados, &cdsItens, &cdsPgtos})
        for (const auto& f : d->Fields())
            if (f->DataType() == ftBCD) f->SetDisplayFormat(QStringLiteral(",0.00"));
    F(cdsDados, "DVENDA").SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

// ---- Loading ------------------------------------------------------------------------------------------------

void TLancamentoCFe::CarregarXML(const QString& Arquivo) {
    LimparDados();
    if (!QFile::exists(Arquivo)) throw Exception(QStringLiteral("O arquivo não foi localizado."));
    Aguardar(QStringLiteral("Aguarde, carregando XML..."));
    FCarregando = true;
    auto fim = qScopeGuard([this] {
        FCarregando = false;
        Aguardar(QString());
    });
    try {
        LerCFe(Arquivo);
    } catch (...) {
        VerificarInconsistencias();
        throw;
    }
    VerificarInconsistencias();
}

void TLancamentoCFe::LerCFe(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("O arquivo não foi localizado."));
    const QByteArray conteudo = arquivo.readAll();
    const QString versao = uCFe::LerVersaoLayout(conteudo);
    const std::unique_ptr<uCFe::TCFe> cfe = uCFe::TCFeFactory::CriarCFe(versao, QString(), QString(), false);
    // The bytes already read, so the XML stored with the note is the one parsed.
    TMemoryStream fluxo(conteudo);
    if (!cfe->LerXml(fluxo))
        throw Exception(QStringLiteral("Não foi possível carregar o XML do CF-e. Impossível continuar"));

    cdsDados.Append();
    LerCabecalho(*cfe, conteudo);
    LerItens(*cfe);
    Definir(cdsDados, "QTDE_ITEMS", cfe->det.Count());
    cdsDados.Post();
    LerPagamentos(*cfe);
    cdsItens.First();
    cdsPgtos.First();
}

void TLancamentoCFe::LerCabecalho(const uCFe::TCFe& CFe, const QByteArray& Conteudo) {
    Definir(cdsDados, "XML", TextoDoDocumento(Conteudo));
    Definir(cdsDados, "CHAVE_ACESSO", QString(CFe.infCFe.Id).remove(QStringLiteral("CFe")));
    Definir(cdsDados, "MODELO", QString::number(CFe.ide.mod));
    Definir(cdsDados, "NUM_SERIE_MFE", QString::number(CFe.ide.nserieSAT));
    Definir(cdsDados, "DOCUMENTO", Format(QStringLiteral("%.6d"), {CFe.ide.nCFe}));
    F(cdsDados, "DVENDA").SetAsDateTime(CFe.ide.DataHoraEmissao);
    Definir(cdsDados, "TIPO_AMBIENTE", TipoAmbienteParaCodigo(CFe.ide.tpAmb));
    Definir(cdsDados, "NUM_CAIXA", Format(QStringLiteral("%.3d"), {CFe.ide.numeroCaixa}));
    const uCFe::TEmit& emitente = CFe.Emit;
    Definir(cdsDados, "Emit_CNPJ", emitente.CNPJ);
    Definir(cdsDados, "Emit_ARAZAOSOCIAL", emitente.xNome());
    Definir(cdsDados, "Emit_AFANTASIA", emitente.xFant());
    Definir(cdsDados, "Emit_IE", emitente.IE);
    Definir(cdsDados, "Emit_AENDERECO", emitente.enderEmit.xLgr());
    Definir(cdsDados, "Emit_ABAIRRO", emitente.enderEmit.xBairro());
    Definir(cdsDados, "Emit_ACIDADE", emitente.enderEmit.xMun());
    Definir(cdsDados, "Emit_ACEP", QString::number(emitente.enderEmit.CEP));
    Definir(cdsDados, "Emit_AUF", TUFs::SiglaPorCodigoIBGE(CFe.ide.cUF));
    Definir(cdsDados, "Emit_NUMERO", NumeroEndereco(emitente.enderEmit.nro));
    // The registry's customer comes first; the receipt's own name and
    // delivery address are written after it and win.
    if (!CFe.dest.CNPJ.isEmpty()) Definir(cdsDados, "Dest_CPF_CNPJ", CFe.dest.CNPJ);
    Definir(cdsDados, "Dest_ARAZAOSOCIAL", CFe.dest.xNome());
    const uCFe::TEntrega& entrega = CFe.entrega;
    Definir(cdsDados, "Dest_AENDERECO", entrega.xLgr());
    Definir(cdsDados, "Dest_ABAIRRO", entrega.xBairro());
    Definir(cdsDados, "Dest_ACIDADE", entrega.xMun());
    Definir(cdsDados, "Dest_ACOMPLEMENTO", entrega.xCpl());
    Definir(cdsDados, "Dest_AUF", entrega.UF);
    Definir(cdsDados, "Dest_NUMERO", NumeroEndereco(entrega.nro));
    const uCFe::TICMSTot& tot = CFe.total.ICMSTot;
    F(cdsDados, "VR_TROCO").SetAsCurrency(CFe.pgto.vTroco);
    F(cdsDados, "VR_ICMS").SetAsCurrency(tot.vICMS);
    F(cdsDados, "VR_PROD").SetAsCurrency(tot.vProd);
    F(cdsDados, "VR_DESC").SetAsCurrency(tot.vDesc);
    F(cdsDados, "VR_PIS").SetAsCurrency(tot.vPIS);
    F(cdsDados, "VR_COFINS").SetAsCurrency(tot.vCOFINS);
    F(cdsDados, "VR_PISST").SetAsCurrency(tot.vPISST);
    F(cdsDados, "VR_COFINSST").SetAsCurrency(tot.vCOFINSST);
    F(cdsDados, "VR_OUTRO").SetAsCurrency(tot.vOutro);
    F(cdsDados, "VR_TOTAL").SetAsCurrency(CFe.total.vCFe);
    Definir(cdsDados, "AOBSERVACOES", QString(CFe.infAdic.infCpl()).replace(QStringLiteral("\\n"), sLineBreak));
}

// Each item posted as read; setting its code first runs the product look-up.
void TLancamentoCFe::LerItens(const uCFe::TCFe& CFe) {
    for (int i = 0; i < CFe.det.Count(); ++i) {
        const uCFe::TDetCollectionItem& det = CFe.det.Items(i);
        const uCFe::TProd& p = det.prod;
        const uCFe::TImposto& imp = det.imposto;
        cdsItens.Append();
        Definir(cdsItens, "ITEM_ID", det.nItem);
        Definir(cdsItens, "ACODPRODUTO", p.cProd);
        Definir(cdsItens, "ACODBARRAS", p.cEAN);
        Definir(cdsItens, "ADESCRICAO", p.xProd());
        Definir(cdsItens, "CFOP", p.CFOP);
        Definir(cdsItens, "COD_NCM", p.NCM);
        Definir(cdsItens, "AUNIDADE", p.uCom());
        F(cdsItens, "NQTDE").SetAsFloat(p.qCom.ToDouble());
        F(cdsItens, "NPRECO").SetAsFloat(p.vUnCom);
        F(cdsItens, "VR_DESC").SetAsCurrency(p.vDesc + p.vRatDesc);
        F(cdsItens, "SUBTOTAL").SetAsCurrency(p.vProd);
        const QString situacao = imp.ICMS.CSOSN != csosnVazio ? CSOSNParaTexto(imp.ICMS.CSOSN)
                                                                    : CSTICMSParaTexto(imp.ICMS.CST);
        Definir(cdsItens, "CST", OrigemParaTexto(imp.ICMS.Orig) + situacao);
        F(cdsItens, "PERC_ICMS").SetAsFloat(imp.ICMS.pICMS.ToDouble());
        F(cdsItens, "VR_ICMS").SetAsCurrency(imp.ICMS.vICMS);
        Definir(cdsItens, "CST_PIS", CSTPISParaTexto(imp.PIS.CST));
        F(cdsItens, "VR_BASE_PIS").SetAsCurrency(imp.PIS.vBC);
        F(cdsItens, "PERC_PIS").SetAsFloat(imp.PIS.pPIS.ToDouble());
        F(cdsItens, "VR_PIS").SetAsCurrency(imp.PIS.vPIS);
        F(cdsItens, "VR_BASE_PIS_ST").SetAsCurrency(imp.PISST.vBC);
        F(cdsItens, "PERC_PIS_ST").SetAsFloat(imp.PISST.pPIS.ToDouble());
        F(cdsItens, "VR_PIS_ST").SetAsCurrency(imp.PISST.vPIS);
        Definir(cdsItens, "CST_COFINS", CSTCOFINSParaTexto(imp.COFINS.CST));
        F(cdsItens, "VR_BASE_COFINS").SetAsCurrency(imp.COFINS.vBC);
        F(cdsItens, "PERC_COFINS").SetAsFloat(imp.COFINS.pCOFINS.ToDouble());
        F(cdsItens, "VR_COFINS").SetAsCurrency(imp.COFINS.vCOFINS);
        F(cdsItens, "VR_BASE_COFINS_ST").SetAsCurrency(imp.COFINSST.vBC);
        F(cdsItens, "PERC_COFINS_ST").SetAsFloat(imp.COFINSST.pCOFINS.ToDouble());
        F(cdsItens, "VR_COFINS_ST").SetAsCurrency(imp.COFINSST.vCOFINS);
        cdsItens.Post();
    }
}

void TLancamentoCFe::LerPagamentos(const uCFe::TCFe& CFe) {
    for (int i = 0; i < CFe.pgto.Count(); ++i) {
        const uCFe::TMPCollectionItem& mp = CFe.pgto.Items(i);
        QString codigo, descricao;
        ObterFormaPagamentoCFe(mp.cMP, codigo, descricao);
        cdsPgtos.Append();
        Definir(cdsPgtos, "CODIGO", codigo);
        Definir(cdsPgtos, "DESCRICAO", descricao);
        F(cdsPgtos, "VALOR").SetAsCurrency(mp.vMP);
        cdsPgtos.Post();
    }
}

void TLancamentoCFe::LimparDados() {
    for (TClientDataSet* d : {&cdsDados, &cdsItens, &cdsPgtos}) {
        if (d->State() != dsBrowse) d->Cancel();
        d->MergeChangeLog();
        d->EmptyDataSet();
    }
    FPedidos->FindByKey(-1);
    FAgentes->FindByKey(-1);
    FPOS->FindByKey(-1);
}

void TLancamentoCFe::LimparTela() {
    LimparDados();
    if (cdsInconsistencias.State() != dsBrowse) cdsInconsistencias.Cancel();
    cdsInconsistencias.EmptyDataSet();
    Mostrar(PaginaItens);
}

void TLancamentoCFe::AdicionarInconsistencia(const QString& Descricao, const QString& Tipo) {
    cdsInconsistencias.Append();
    Definir(cdsInconsistencias, "descricao", Descricao);
    Definir(cdsInconsistencias, "tipo", Tipo);
    cdsInconsistencias.Post();
}

void TLancamentoCFe::ObterFormaPagamentoCFe(TMeioPagamentoCFe Valor, QString& Codigo, QString& Descricao) {
    static const struct {
        TMeioPagamentoCFe Meio;
        const char* Codigo;
        const char* Descricao;
    } formas[] = {
        {mp01, "01", "Dinheiro"},
        {mp02, "02", "Cheque"},
        {mp03, "03", "Cartão de Crédito"},
        {mp04, "04", "Cartão de Débito"},
        {mp05, "05", "Crédito Loja"},
        {mp10, "10", "Vale Alimentação"},
        {mp11, "11", "Vale Refeição"},
        {mp12, "12", "Vale Presente"},
        {mp13, "13", "Vale Combustível"},
        {mp15, "15", "Boleto Bancário"},
        {mp16, "16", "Pagamento Instantâneo (PIX)"},
        {mp17, "17", "Transf. Bancária, Carteira Digital"},
        {mp18, "18", "Prog. Fidelidade, CashBack, Cred. Virtual"},
        {mp19, "19", "Sem Pagamento"},
    };
    for (const auto& f : formas)
        if (f.Meio == Valor) {
            Codigo = QString::fromLatin1(f.Codigo);
            Descricao = QString::fromUtf8(f.Descricao);
            return;
        }
    Codigo = QStringLiteral("99");
    Descricao = QStringLiteral("Outros");
}

// ---- Reactions ----------------------------------------------------------------------------------------------

void TLancamentoCFe::DSDadosDataChange(TField& Field) {
    const QString nome = Field.FieldName().toLower();
    if (nome == u"num_pedido") {
        if (Field.IsNull()) return;
        ExigirFormasPagamentoVinculadas("NUM_PEDIDO");
        CarregarPedido();
    } else if (nome == u"cod_vendedor") {
        PessoaReacao("COD_VENDEDOR", "NOME_VENDEDOR", "VR_COMISSAO_VEND",
                     QStringLiteral("select anome, atipo_vendedor from vendedores where acodvendedor = :codigo and "
                                    "atipo_vendedor = 'V' "),
                     QStringLiteral("O vendedor informado no pedido não existe ou é inválido!"),
                     QStringLiteral("Vendedor não cadastrado!"));
    } else if (nome == u"cod_corretor") {
        PessoaReacao("COD_CORRETOR", "NOME_CORRETOR", "VR_COMISSAO_CORR",
                     QStringLiteral("select anome from vendedores where acodvendedor = :codigo and atipo_vendedor = "
                                    "'C' "),
                     QStringLiteral("O corretor informado no pedido não existe ou é inválido!"),
                     QStringLiteral("Corretor não cadastrado!"));
    } else if (nome == u"dest_acodcliente") {
        if (Field.IsNull())
            LimparDestinatario();
        else
            CarregarCliente();
    } else if (nome == u"dest_cpf_cnpj") {
        if (Field.IsNull() || FCarregandoCliente) return;
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(
            QStringLiteral("select c.acodcliente \r\nfrom cliente c where coalesce(nullif(c.acgc,''), c.acpf) = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(Field.AsString());
        q->Open();
        if (!q->IsEmpty()) F(cdsDados, "Dest_ACODCLIENTE").SetValue(q->Fields()[0].Value());
    } else if (nome == u"transportador_id") {
        if (Field.IsNull()) {
            F(cdsDados, "NOME_TRANSPORTADOR").Clear();
            return;
        }
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select acodfornecedor, arazaosocial, acgc from fornecedor where "
                                           "acodfornecedor = :codigo and acodempresa = :acodempresa and atipocadastro "
                                           "= 'T' "));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Field.AsInteger());
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        q->Open();
        if (!q->IsEmpty()) {
            Definir(cdsDados, "NOME_TRANSPORTADOR", q->FieldByName(QStringLiteral("arazaosocial")).AsString());
            return;
        }
        if (FCopiandoPedido)
            AdicionarInconsistencia(QStringLiteral("O transportador informado no pedido não existe ou é inválido!"), TipoErro);
        else
            Aviso(QStringLiteral("Transportador não cadastrado!"));
        Field.Clear();
        F(cdsDados, "NOME_TRANSPORTADOR").Clear();
    }
}

void TLancamentoCFe::ExigirFormasPagamentoVinculadas(const char* Campo) {
    if (VerificarFormasPagamento(false)) return;
    F(cdsDados, Campo).Clear();
    throw uAppCore::EValidationError(MensagemFormasNaoVinculadas);
}

void TLancamentoCFe::PessoaReacao(const char* CampoCodigo, const char* CampoNome, const char* CampoComissao,
                                  const QString& Sql, const QString& ErroPedido, const QString& Aviso_) {
    TField& codigo = F(cdsDados, CampoCodigo);
    const auto limpar = [&] {
        F(cdsDados, CampoNome).Clear();
        F(cdsDados, CampoComissao).SetAsCurrency(Currency());
    };
    if (codigo.IsNull()) {
        limpar();
        return;
    }
    ExigirFormasPagamentoVinculadas(CampoCodigo);
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo.AsInteger());
    q->Open();
    if (!q->IsEmpty()) {
        F(cdsDados, CampoNome).SetAsString(q->FieldByName(QStringLiteral("anome")).AsString());
        return;
    }
    if (FCopiandoPedido)
        AdicionarInconsistencia(ErroPedido, TipoErro);
    else
        Aviso(Aviso_);
    codigo.Clear();
    limpar();
}

void TLancamentoCFe::CarregarPedido() {
    const quint8 tipos = FTipoPedido == TipoPreVenda ? TBasePedidos::tpPreVenda : TBasePedidos::tpDAV;
    if (!FPedidos->LocalizarPorNumero(DadosEmpresaAtual().Codigo, F(cdsDados, "NUM_PEDIDO").AsInteger(), tipos)) {
        Aviso(QStringLiteral("Pedido não cadastrado!"));
        F(cdsDados, "NUM_PEDIDO").Clear();
        return;
    }
    FCopiandoPedido = true;
    auto fim = qScopeGuard([this] { FCopiandoPedido = false; });
    VerificarPedido();
    Definir(cdsDados, "COD_VENDEDOR", FPedidos->GetVendedorId());
    Definir(cdsDados, "COD_CORRETOR", FPedidos->GetCorretorId());
    Definir(cdsDados, "TRANSPORTADOR_ID", FPedidos->GetTranspId());
    Definir(cdsDados, "FRETE", FPedidos->GetTipoFrete());
    F(cdsDados, "PESO_BRUTO").SetAsFloat(FPedidos->GetPesoBruto());
    F(cdsDados, "PESO_LIQ").SetAsFloat(FPedidos->GetPesoLiq());
    Definir(cdsDados, "VOLUMES_ESP", FPedidos->GetEspecieNota());
    Definir(cdsDados, "VOLUMES", FPedidos->GetVolume());
    F(cdsDados, "VR_FRETE").SetAsCurrency(FPedidos->GetVrFrete());
}

void TLancamentoCFe::LimparDestinatario() {
    for (const char* c : {"Dest_CPF_CNPJ", "Dest_ARAZAOSOCIAL", "Dest_AENDERECO", "Dest_NUMERO", "Dest_ABAIRRO",
                          "Dest_ACIDADE", "Dest_COD_MUNICIPIO", "Dest_ACEP", "Dest_AUF", "Dest_ACOMPLEMENTO",
                          "Dest_IE", "Dest_AFONE"})
        F(cdsDados, c).Clear();
}

void TLancamentoCFe::CarregarCliente() {
    FCarregandoCliente = true;
    auto fim = qScopeGuard([this] { FCarregandoCliente = false; });
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select \r\n c.acodcliente, c.anome, c.aapelido, c.aendereco, c.acidade, c.abairro, c.auf, c.acep, "
        "c.aponto_referencia, \r\n c.afone, c.atipo, c.acgc, c.acpf, coalesce(nullif(c.acgc,''), c.acpf) cpf_cnpj, "
        "c.cod_municipio, c.nnumero, \r\n c.acgf, c.afone \r\nfrom cliente c where acodcliente = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(F(cdsDados, "Dest_ACODCLIENTE").AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        Aviso(QStringLiteral("Cliente não cadastrado!"));
        F(cdsDados, "Dest_ACODCLIENTE").Clear();
        LimparDestinatario();
        return;
    }
    const auto texto = [&q](const char* Campo) { return q->FieldByName(QString::fromLatin1(Campo)).AsString(); };
    QString documento = texto("acpf");
    if (texto("atipo") == u"J") {
        documento = texto("acgc").trimmed().isEmpty() ? texto("acpf") : texto("acgc");
        documento = Mascarar(QStringLiteral("##.###.###/####-##"), uCFe::Digitos(documento));
    } else {
        documento = Mascarar(QStringLiteral("###.###.###-##"), uCFe::Digitos(documento));
    }
    Definir(cdsDados, "Dest_CPF_CNPJ", documento);
    Definir(cdsDados, "Dest_AENDERECO", texto("aendereco"));
    Definir(cdsDados, "Dest_NUMERO", q->FieldByName(QStringLiteral("nnumero")).Value());
    Definir(cdsDados, "Dest_ABAIRRO", texto("abairro"));
    Definir(cdsDados, "Dest_ACIDADE", texto("acidade"));
    Definir(cdsDados, "Dest_COD_MUNICIPIO", texto("cod_municipio"));
    Definir(cdsDados, "Dest_ACEP", texto("acep"));
    Definir(cdsDados, "Dest_AUF", texto("auf"));
    Definir(cdsDados, "Dest_ACOMPLEMENTO", texto("aponto_referencia"));
    Definir(cdsDados, "Dest_IE", texto("acgf"));
    Definir(cdsDados, "Dest_AFONE", texto("afone"));
    Definir(cdsDados, "Dest_ARAZAOSOCIAL", texto("anome"));
}

void TLancamentoCFe::DSItensDataChange(TField& Field) {
    if (Field.FieldName().toLower() != u"acodproduto" || Field.IsNull()) return;
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select p.adescricao, p.acodbarras, p.areferencia, c.ncomissao_vend, "
                                       "p.tipoproduto \r\nfrom produtos p left join classes c on (p.aclasse = "
                                       "c.acodclasse) where p.acodproduto = :codigo and p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Field.AsString());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    if (q->IsEmpty()) {
        AdicionarInconsistencia(Format(QStringLiteral("Produto não cadastrado! Código: %s"), {Field.AsString()}), TipoErro);
        return;
    }
    Definir(cdsItens, "TIPO_PRODUTO", q->FieldByName(QStringLiteral("tipoproduto")).Value());
    Definir(cdsItens, "ACODBARRAS", q->FieldByName(QStringLiteral("acodbarras")).Value());
    Definir(cdsItens, "AREFERENCIA", q->FieldByName(QStringLiteral("areferencia")).Value());
    Definir(cdsItens, "ADESCRICAO", q->FieldByName(QStringLiteral("adescricao")).Value());
}

void TLancamentoCFe::DSPgtosDataChange(TField& Field) {
    const QString nome = Field.FieldName().toLower();
    if (nome == u"codigo_qd") {
        if (Field.IsNull()) {
            F(cdsPgtos, "DESCRICAO_QD").Clear();
            return;
        }
        TFormasPgto formas(nullptr, FSessao->Contexto());
        if (formas.FindByKey(Field.AsString())) {
            Definir(cdsPgtos, "DESCRICAO_QD", formas.GetDescricao());
            return;
        }
        Aviso(QStringLiteral("Forma de pagamento não cadastrada!"));
        Field.Clear();
    } else if (nome == u"agente_cobranca_id") {
        if (Field.IsNull()) {
            F(cdsPgtos, "AGENTE_COBRANCA_NOME").Clear();
            return;
        }
        if (FAgentes->FindByKey(Field.AsInteger())) {
            Definir(cdsPgtos, "AGENTE_COBRANCA_NOME", FAgentes->GetNome());
            return;
        }
        Aviso(QStringLiteral("Agente de cobrança não cadastrado!"));
        Field.Clear();
    } else if (nome == u"pos_id") {
        if (!Field.IsNull() && FPOS->FindByKey(Field.AsInteger())) {
            Definir(cdsPgtos, "POS_NOME", FPOS->GetNome());
            Definir(cdsPgtos, "POS_SERIAL", FPOS->GetSerial());
            return;
        }
        if (!Field.IsNull()) {
            Aviso(QStringLiteral("POS não cadastrado!"));
            Field.Clear();
        }
        F(cdsPgtos, "POS_NOME").Clear();
        F(cdsPgtos, "POS_SERIAL").Clear();
    }
}

void TLancamentoCFe::cdsDadosNewRecord() {
    Definir(cdsDados, "CFOP", QStringLiteral("5102"));
    Definir(cdsDados, "FRETE", QStringLiteral("9"));
    for (const char* c : {"VR_FRETE", "VR_COMISSAO_VEND", "VR_COMISSAO_CORR"}) F(cdsDados, c).SetAsCurrency(Currency());
    F(cdsDados, "PESO_BRUTO").SetAsFloat(0);
    F(cdsDados, "PESO_LIQ").SetAsFloat(0);
    const int tipo = TTiposNota::ObterTipoVendaPadrao();
    Definir(cdsDados, "TIPO_NOTA_ID", tipo > 0 ? QVariant(tipo) : QVariant());
}

void TLancamentoCFe::cdsItensNewRecord() { Definir(cdsItens, "TIPO_PRODUTO", QStringLiteral("1")); }

void TLancamentoCFe::cdsDadosCFOPChange(TField& Field) {
    if (Field.IsNull()) return;
    QString descricao;
    if (TCFOPs::ObterDescricao(Field.AsString(), descricao))
        Definir(cdsDados, "DESCR_CFOP", descricao);
    else
        F(cdsDados, "DESCR_CFOP").Clear();
}

void TLancamentoCFe::cdsInconsistenciasCalcFields() {
    const QString tipo = F(cdsInconsistencias, "tipo").AsString();
    QString descricao;
    if (tipo == u"A")
        descricao = QStringLiteral("Aviso");
    else if (tipo == u"E")
        descricao = QStringLiteral("Erro");
    else if (tipo == u"I")
        descricao = QStringLiteral("Informação");
    F(cdsInconsistencias, "descr_tipo").SetAsString(descricao);
}

void TLancamentoCFe::Aviso(const QString& Texto) {
    Perguntar(OnPergunta, Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
}

void TLancamentoCFe::Aguardar(const QString& Texto) {
    if (OnAguarde) OnAguarde(Texto);
}

void TLancamentoCFe::Mostrar(const QString& Pagina) {
    if (MostrarPagina) MostrarPagina(Pagina);
}

// ---- Checks -------------------------------------------------------------------------------------------------

int TLancamentoCFe::Contar(const QString& Sql, const QVariantMap& Parametros) {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q->Fields()[0].AsInteger();
}

bool TLancamentoCFe::PedidoCarregado() { return !FPedidos->IsEmpty(); }

// The issuer, the model in the key and a key already stored.
void TLancamentoCFe::VerificarDocumento() {
    IConsultaPtr empresa = FSessao->NovaConsulta();
    empresa->GetSQL().SetText(QStringLiteral("select acgc from cademp where acodemp = :acodempresa"));
    empresa->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    empresa->Open();
    if (uCFe::Digitos(F(cdsDados, "Emit_CNPJ").AsString()) != uCFe::Digitos(empresa->Fields()[0].AsString()))
        AdicionarInconsistencia(QStringLiteral("O documento selecionado não foi emitido pela empresa."), TipoErro);
    const QString chave = F(cdsDados, "CHAVE_ACESSO").AsString();
    if (TChaveAcesso(chave).GetModelo() != u"59") {
        AdicionarInconsistencia(QStringLiteral("O documento selecionado não é um CF-e."), TipoErro);
        Mostrar(PaginaInconsistencias);
    }
    if (Contar(QStringLiteral("select count(*) from notas where chave_acesso = :chave_acesso"),
               {{QStringLiteral("chave_acesso"), chave}}) > 0) {
        AdicionarInconsistencia(QStringLiteral("O documento selecionado já consta no banco de dados"), TipoErro);
        Mostrar(PaginaInconsistencias);
    }
}

// The invoice type.
void TLancamentoCFe::VerificarTipoNota() {
    TField& tipoNota = F(cdsDados, "TIPO_NOTA_ID");
    if (tipoNota.IsNull()) {
        AdicionarInconsistencia(QStringLiteral("Tipo de nota não informado"), TipoErro);
        Mostrar(PaginaDadosComplementares);
    } else if (Contar(QStringLiteral("select count(*) from tipos_nota where id = :codigo"),
                      {{QStringLiteral("codigo"), tipoNota.AsInteger()}}) == 0) {
        AdicionarInconsistencia(QStringLiteral("Tipo de nota inválido"), TipoErro);
        Mostrar(PaginaDadosComplementares);
    }
}

// A receipt of the same day and value stored before, under a longer number:
// the temporary record the company's own register keeps until the SAT answers.
void TLancamentoCFe::VerificarRegistroAnterior() {
    if (!F(cdsDados, "DVENDA").IsNull()) {
        const TDateTime venda = F(cdsDados, "DVENDA").AsDateTime();
        IConsultaPtr q = FSessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select * from notas where (dvenda between :dt_ini and :dt_fin) and (abs(valor_contabil - :vr_cupom) < "
            "0.01) and (char_length(documento) > 9) and (especie = 'C') and (tipo = 'S') and (acodempresa = "
            ":acodempresa)"));
        q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(venda));
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(venda));
        q->ParamByName(QStringLiteral("vr_cupom")).SetAsCurrency(F(cdsDados, "VR_TOTAL").AsCurrency());
        q->Open();
        if (!q->IsEmpty()) {
            const QString texto = QStringLiteral(
                "Existe um documento com mesma data e valor cadastrado no banco de dados. Verifique se é uma "
                "registro temporário e exclua se necessário.");
            Perguntar(OnPergunta, texto, QStringLiteral("Validação de dados"), MB_OK | MB_ICONWARNING);
            AdicionarInconsistencia(texto, TipoInformacao);
        }
    }
}

// Every item's product.
void TLancamentoCFe::VerificarProdutos() {
    const int item = cdsItens.RecNo();
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto = F(cdsItens, "ACODPRODUTO").AsString();
        if (Contar(QStringLiteral("select count(*) from produtos p where p.acodproduto = :codigo and p.acodempresa = "
                                  ":acodempresa"),
                   {{QStringLiteral("codigo"), produto}, {QStringLiteral("acodempresa"), DadosEmpresaAtual().Codigo}}) == 0)
            AdicionarInconsistencia(Format(QStringLiteral("Produto não cadastrado! Código: %s"), {produto}), TipoErro);
    }
    if (item > 0) cdsItens.SetRecNo(item);
}

// The people typed or copied from the order.
void TLancamentoCFe::VerificarPessoas() {
    const auto pessoa = [&](const char* Campo, const QString& Sql, const QString& Mensagem, bool DaEmpresa) {
        TField& f = F(cdsDados, Campo);
        if (f.IsNull()) return;
        QVariantMap p{{QStringLiteral("codigo"), f.AsInteger()}};
        if (DaEmpresa) p.insert(QStringLiteral("acodempresa"), DadosEmpresaAtual().Codigo);
        if (Contar(Sql, p) == 0) AdicionarInconsistencia(Mensagem, TipoErro);
    };
    pessoa("COD_VENDEDOR",
           QStringLiteral("select count(*) from vendedores where acodvendedor = :codigo and atipo_vendedor = 'V' "),
           QStringLiteral("O vendedor informado no pedido não existe ou é inválido"), false);
    pessoa("COD_CORRETOR",
           QStringLiteral("select count(*) from vendedores where acodvendedor = :codigo and atipo_vendedor = 'C' "),
           QStringLiteral("O corretor informado no pedido não existe ou é inválido"), false);
    pessoa("TRANSPORTADOR_ID",
           QStringLiteral("select count(*) from fornecedor where acodfornecedor = :codigo and acodempresa = "
                          ":acodempresa and atipocadastro = 'T' "),
           QStringLiteral("O transportador informado no pedido não existe ou é inválido!"), true);
}

// Broker, seller and carrier with their commissions and freight.
void TLancamentoCFe::VerificarCorretorVendedorTransporte() {
    const Currency minimo = Currency::FromUnits(10);  // 0.001
    if (!F(cdsDados, "COD_CORRETOR").IsNull()) {
        if (F(cdsDados, "VR_COMISSAO_CORR").AsCurrency() <= minimo)
            AdicionarInconsistencia(QStringLiteral("Atenção! A comissão do corretor não foi informada"), TipoInformacao);
    } else if (Config && Config->GetExigirCorretorPedido()) {
        AdicionarInconsistencia(QStringLiteral("O corretor não foi informado"), TipoErro);
    } else {
        AdicionarInconsistencia(QStringLiteral("Atenção! O corretor não foi informado"), TipoInformacao);
    }
    if (F(cdsDados, "COD_VENDEDOR").IsNull())
        AdicionarInconsistencia(QStringLiteral("O vendedor não foi informado"), TipoErro);
    else if (F(cdsDados, "VR_COMISSAO_VEND").AsCurrency() <= minimo)
        AdicionarInconsistencia(QStringLiteral("Atenção! A comissão do vendedor não foi informada"), TipoInformacao);
    if (F(cdsDados, "TRANSPORTADOR_ID").IsNull()) {
        AdicionarInconsistencia(QStringLiteral("Atenção! A transportadora não foi informada"), TipoInformacao);
    } else {
        const QString frete = F(cdsDados, "FRETE").AsString();
        if (frete.isEmpty() || !QStringLiteral("0,1,2,3,4,9").split(u',').contains(frete))
            AdicionarInconsistencia(QStringLiteral("O tipo de frete não foi informado"), TipoErro);
        if (F(cdsDados, "VR_FRETE").AsCurrency() <= minimo)
            AdicionarInconsistencia(QStringLiteral("Atenção! O valor do frete não foi informado"), TipoErro);
    }
}

// The CFOP.
void TLancamentoCFe::VerificarCFOP() {
    const QString cfop = F(cdsDados, "CFOP").AsString();
    if (!cfop.isEmpty() && TCFOPs(nullptr, FSessao->Contexto()).CheckExist(cfop)) {
        ValidarCFOPTipoNota();
        if (!TCFOP::EhVenda(cfop))
            AdicionarInconsistencia(QStringLiteral("CFOP do CF-e informado não corresponde a um CFOP de venda"), TipoErro);
    } else {
        AdicionarInconsistencia(QStringLiteral("CFOP do CF-e não foi informado"), TipoErro);
    }
}

void TLancamentoCFe::VerificarInconsistencias() {
    if (cdsInconsistencias.State() != dsBrowse) cdsInconsistencias.Cancel();
    cdsInconsistencias.EmptyDataSet();
    VerificarDocumento();
    VerificarTipoNota();
    VerificarRegistroAnterior();
    VerificarProdutos();
    VerificarPessoas();
    VerificarFormasPagamento(true);
    VerificarPedido();
    VerificarCorretorVendedorTransporte();
    VerificarCFOP();
    cdsInconsistencias.First();
    if (FCarregando) return;
    for (; !cdsInconsistencias.Eof(); cdsInconsistencias.Next())
        if (F(cdsInconsistencias, "tipo").AsString() == TipoErro) {
            Mostrar(PaginaInconsistencias);
            throw uAppCore::EValidationError(MensagemVerifique);
        }
    cdsInconsistencias.First();
}

bool TLancamentoCFe::VerificarFormasPagamento(bool Relatar) {
    if (cdsPgtos.State() == dsEdit || cdsPgtos.State() == dsInsert) cdsPgtos.Post();
    TFormasPgto formas(nullptr, FSessao->Contexto());
    bool todas = true;
    const int atual = cdsPgtos.RecNo();
    for (cdsPgtos.First(); !cdsPgtos.Eof(); cdsPgtos.Next()) {
        const TField& codigo = F(cdsPgtos, "CODIGO_QD");
        if (!codigo.IsNull() && formas.FindByKey(codigo.AsString())) continue;
        todas = false;
        if (!Relatar) break;
        AdicionarInconsistencia(
            Format(QStringLiteral("A forma de pagamento correspondente no quindora não foi informada e/ou é inválida. "
                                  "Forma de pagamento no CF-e: %s-%s"),
                   {F(cdsPgtos, "CODIGO").AsString(), F(cdsPgtos, "DESCRICAO").AsString()}), TipoErro);
    }
    if (atual > 0) cdsPgtos.SetRecNo(atual);
    return todas;
}

void TLancamentoCFe::VerificarPedido() {
    if (!PedidoCarregado()) return;
    const int pedidoId = FPedidos->GetId();
    if (Contar(QStringLiteral("select count(*) from notas where pedido_id = :pedido_id"),
               {{QStringLiteral("pedido_id"), pedidoId}}) > 0)
        AdicionarInconsistencia(QStringLiteral("O pedido informado já está vinculado a outro documento"), TipoErro);
    if (FPedidos->GetValorPedido() != F(cdsDados, "VR_TOTAL").AsCurrency())
        AdicionarInconsistencia(QStringLiteral("O valor do pedido informado não corresponde ao valor do CF-e"), TipoErro);
    TPedidos_Items& linhas = FPedidos->Itens();
    linhas.FindByPedidoItem(pedidoId, QVariant());
    int regulares = 0, outras = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) (linhas.GetStatus() == u"E" ? regulares : outras)++;
    if (cdsItens.RecordCount() != regulares)
        AdicionarInconsistencia(
            QStringLiteral("A qtde de itens do pedido não corresponde a quantidade de itens do CF-e"), TipoErro);
    if (outras > 0)
        AdicionarInconsistencia(Format(QStringLiteral("Existe(m) %.d item(ns) do pedido cancelado(s)"), {outras}), TipoInformacao);
    const QVariant cliente = FPedidos->GetClienteId();
    const TField& dest = F(cdsDados, "Dest_ACODCLIENTE");
    if (!VarIsNull(cliente) && !dest.IsNull() && dest.AsInteger() > 0 && dest.AsInteger() != VarToInt(cliente))
        AdicionarInconsistencia(QStringLiteral("O cliente do pedido diferente do informado no CF-e"), TipoErro);
}

void TLancamentoCFe::ValidarCFOPTipoNota() {
    if (Contar(QStringLiteral("select count(*) from tipos_nota_cfops where tipo_id = :tipo_id and cfop = :cfop"),
               {{QStringLiteral("tipo_id"), ValorOuNulo(cdsDados, "TIPO_NOTA_ID")},
                {QStringLiteral("cfop"), F(cdsDados, "CFOP").AsString()}}) == 0)
        AdicionarInconsistencia(QStringLiteral("CFOP do CF-e incompatível com o tipo de nota"), TipoErro);
}

bool TLancamentoCFe::PossuiServicos() {
    bool servicos = false;
    const int atual = cdsItens.RecNo();
    for (cdsItens.First(); !cdsItens.Eof() && !servicos; cdsItens.Next()) {
        const QString tipo = F(cdsItens, "TIPO_PRODUTO").AsString();
        servicos = tipo == u"2" || tipo == u"3";
    }
    if (atual > 0) cdsItens.SetRecNo(atual);
    return servicos;
}

int TLancamentoCFe::ContarInformacoes() {
    int n = 0;
    for (cdsInconsistencias.First(); !cdsInconsistencias.Eof(); cdsInconsistencias.Next())
        if (F(cdsInconsistencias, "tipo").AsString() == u"I") ++n;
    cdsInconsistencias.First();
    return n;
}
