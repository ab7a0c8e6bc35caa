// TBaseProdutos: what happens when a row is created, posted, written or
// deleted: defaults, fiscal validation, product codes, write guards, the
// record digest and the product on the WMS service.
#include "dmBaseProdutos.h"
#include "DBCampos.h"
#include "uWmsConferenciaMercadorias.h"

#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>
#include <uUtilidades.h>
#include <uVarConst.h>

#include <Resolver.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QStringList>

#include <memory>

namespace dmBaseProdutosGravacao_impl {

using uAppCore::EValidationError;

// Numeric fields a new row starts with at 0 instead of null. Names are looked up with FieldByName,
// so each must exist in the dataset. The stock totals among them are zeroed in memory only, since
// NuncaGravados keeps them out of the update.
const char* const CamposZerados[] = {
    "nprecocusto",    "nprecocompra",  "nprecocompra_nf",     "nprecovenda",      "nprecovendaliq",
    "nprecosugerido", "nprecocontabil", "nprecoatacado",      "nprecousuario1",   "nprecousuario2",
    "nqtdeatacado",   "nicmscompra",   "nicmsvenda",          "niss",             "nipi",
    "nipi_venda",     "nlucro",        "nlucro2",             "nfrete",           "nseguro",
    "ndespesasacessorias", "ncomisvend", "noutros",           "nestoqinicial",    "nestoqatual",
    "nestoqreserv",   "nestoquemin",   "nestoquemax",         "npontoressup",     "npreco_a",
    "npreco_b",       "nagregado",     "nprecoatacado_av",    "nprecoatacado_ap", "npeso_bruto",
    "npeso_liq",      "modbasecalc_icms", "npercicmsfrete",   "nestoq_rma",       "nprecocompra_nf_ipi",
    "nperccustoadic", "base_calculo_preco",
};

// The digest's columns; stored digests depend on this exact order.
const QStringList ColunasAssinatura{
    QStringLiteral("acodproduto"),       QStringLiteral("adescricao"),       QStringLiteral("aunidade"),
    QStringLiteral("nprecovenda"),       QStringLiteral("nprecovendaliq"),   QStringLiteral("npreco_a"),
    QStringLiteral("npreco_b"),          QStringLiteral("nprecoatacado_ap"), QStringLiteral("nprecoatacado_av"),
    QStringLiteral("alegendaaliquota"),  QStringLiteral("aposicaoaliquota"), QStringLiteral("asituacaotrib"),
    QStringLiteral("nestoqinicial_dia"), QStringLiteral("nprecovenda"),
};

// Never written by the object: the stock totals belong to the strategies,
// the rest to the database and the transfer to other databases.
const QString NuncaGravados =
    QStringLiteral("FABRICANTE,NESTOQATUAL,NESTOQRESERV,DCADASTRO,UPDATED,DULT_ATLZ,NESTOQINICIAL,DENCERRAMENTO");

// Used for error messages only. An unknown or empty code gives the fallback text instead of
// failing, so a bad row can still be described.
QString DescricaoLegenda(const QString& Legenda) {
    static const QHash<QString, const char*> d{{QStringLiteral("T"), "Tributado"},
                                               {QStringLiteral("F"), "Substituição tributária"},
                                               {QStringLiteral("I"), "Isento"},
                                               {QStringLiteral("N"), "Não tributado"},
                                               {QStringLiteral("S"), "Tributado pelo ISS"}};
    return QString::fromUtf8(d.value(Legenda, "(Não suportado)"));
}

// Expects the two-digit code without its leading character, so "60" is found and "060" gives the
// fallback text.
QString DescricaoCST(const QString& CST) {
    static const QHash<QString, const char*> d{
        {QStringLiteral("00"), "Tributado integralmente"},
        {QStringLiteral("10"), "Tributado e com cobrança do ICMS por substituição tributária"},
        {QStringLiteral("20"), "Com redução de base de cálculo"},
        {QStringLiteral("30"), "Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
        {QStringLiteral("40"), "Isenta"},
        {QStringLiteral("41"), "Não tributada"},
        {QStringLiteral("50"), "Suspenção"},
        {QStringLiteral("51"), "Diferimento"},
        {QStringLiteral("60"), "ICMS cobrado anteriormente por substituição tributária"},
        {QStringLiteral("70"), "Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
        {QStringLiteral("90"), "Outras"}};
    return QString::fromUtf8(d.value(CST, "(Não suportado)"));
}

// The legacy containment test: Texto occurs anywhere in Lista (an empty
// text never does).
bool ContidoEm(const QString& Texto, const char* Lista) {
    return !Texto.isEmpty() && QString::fromLatin1(Lista).contains(Texto);
}

// A switch counts as off when it is missing or when no application configuration is loaded, so the
// mandatory-field rules apply only where they were turned on.
bool AppConfig(const char* Chave) {
    return ConfiguracaoAplicacao && ConfiguracaoAplicacao->GetBooleanDef(QString::fromLatin1(Chave), false);
}

// Pads but does not cut: 7 with 5 digits gives "00007", and 123456 with 5 digits stays "123456". A
// width of 0 leaves the number as it is.
QString ZerosAEsquerda(qint64 Numero, int Digitos) { return QString::number(Numero).rightJustified(Digitos, u'0'); }


// Empty when no company is loaded. The comparison with "3" in ValidarDadosFiscais then fails and
// the NCM is not demanded.
QString RegimeTributarioEmpresa() { return EmpresaAtual ? EmpresaAtual->GetCRT().trimmed() : QString(); }

// Profile 33 keys a barcode together with its reference.
bool BarrasPorReferencia() {
    // All three conditions are needed. Otherwise the barcode alone must be unique within the
    // company.
    return Config->GetCodCliente() == 33 && Config->GetReferenciaOuCodigo() && Config->GetQtdeDigCodProduto() > 0;
}

// The WMS service on the company's address and key.
IWmsConferenciaMercadoriasServicosPtr NovoServicoWms() {
    auto config = std::make_shared<TConfiguration>();
    config->SetString(QStringLiteral("server.end_point"), Config->GetEndPointWMS());
    config->SetString(QStringLiteral("server.api_key"), Config->GetApiKeyWMS());
    return NovoWmsConferenciaMercadorias(nullptr, config);
}

// A delta field the client changed: unchanged ones carry no new value.
bool Alterado(const TField& Campo) {
    return !VarIsEmpty(Campo.NewValue()) && !VarSameValue(Campo.OldValue(), Campo.NewValue());
}

}  // namespace dmBaseProdutosGravacao_impl

using namespace dmBaseProdutosGravacao_impl;

// ---- Fiscal validation -----------------------------------------------------------

void TBaseProdutos::ValidarDadosFiscais(TDataSet& DataSet) {
    const auto campo = [&DataSet](const char* Nome) -> TField& { return DataSet.FieldByName(QLatin1String(Nome)); };
    const QString codigo = campo("ACODPRODUTO").AsString();
    const QString legenda = campo("ALEGENDAALIQUOTA").AsString().trimmed();
    const QString situacao = campo("ASITUACAOTRIB").AsString();
    // The field holds one leading character before the two-digit CST: "060" gives "60". A value of
    // one character gives an empty cst, which fails the test below for T and for F.
    const QString cst = situacao.mid(1, 2);
    const QString ncm = campo("CLASS_FISCAL").AsString().trimmed();

    // Regime 3 is the one the message calls NORMAL. The setting that allows products without an
    // NCM lifts only the duty to fill it in; an NCM that is present is still checked further down.
    if (RegimeTributarioEmpresa() == u"3" && !Config->GetPodeCadProdSemNCM() && ncm.isEmpty())
        throw EValidationError(QStringLiteral(
            "Atenção, para empresas do regime de tributação NORMAL, é necessário informar o código NCM, pois essa "
            "informação e necessária para gerar o SPED."));
    const QString incompativel = QStringLiteral(
        "A alíquota ICMS venda do produto '%1' está incompatível com o tipo de tributação %2(%3). Verifique no "
        "cadastro de produtos, na aba Parâmetros tributários e de Custo.");
    // Only T and F may carry a sales ICMS rate. A blank type is not in the list either, so it too
    // needs a rate of zero.
    if (!ContidoEm(legenda, "T,F") && std::abs(campo("NICMSVENDA").AsFloat()) > 0.00001)
        throw EValidationError(incompativel.arg(codigo, legenda, DescricaoLegenda(legenda)));
    // A taxed product needs a rate position other than "00". New rows start with "00" but with
    // type F, so they pass until someone switches the type to T.
    if (legenda == u"T" && campo("APOSICAOALIQUOTA").AsString() == u"00")
        throw EValidationError(incompativel.arg(codigo, legenda, DescricaoLegenda(legenda)));
    const QString cstIncompativel = QStringLiteral(
        "O CST do produto '%1' não está compatível com o tipo de tributação escolhido.Verifique no cadastro de "
        "produtos, na aba Parâmetros tributários e de Custo. O CST está %2(%3) e o tipo de tributação %4(%5)");
    // An empty situation is accepted. Otherwise T goes with 00, 10, 20 or 70 and F with 60 alone:
    // "060" is refused under T and accepted under F. The other types are not compared with the
    // CST.
    if (!situacao.isEmpty() && ((legenda == u"T" && !ContidoEm(cst, "00,10,20,70")) || (legenda == u"F" && cst != u"60")))
        throw EValidationError(
            cstIncompativel.arg(codigo, cst, DescricaoCST(cst), legenda, DescricaoLegenda(legenda)));

    if (!ncm.isEmpty()) {
        // The code must exist in the table and also have a valid format. The lookup comes first,
        // so a malformed code that is not in the table gets the "not registered" message.
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select * from tabela_ncm where codigo = :codigo "));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(ncm);
        q->Open();
        if (q->IsEmpty()) throw EValidationError(QStringLiteral("Erro: O NCM digitado não está cadastrado ou não existe"));
        if (!TValidador::ValidarNCM(ncm))
            throw EValidationError(
                QStringLiteral("Código do NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para importados"));
    }

    const QString cest = campo("CEST").AsString();
    if (!cest.isEmpty()) {
        if (cest.size() != 7)
            throw EValidationError(QStringLiteral(
                "Código Especificador da Substituição Tributária (CEST) inválido, o tamanho deve ser 7 dígitos"));
        // Compares with '0' to '9' directly, because QChar::isDigit would also accept digits of
        // other scripts.
        for (QChar c : cest)
            if (c < u'0' || c > u'9')
                throw EValidationError(QStringLiteral(
                    "Código Especificador da Substituição Tributária (CEST) inválido, só serão permitidos números"));
    }

    TField& barras = campo("ACODBARRAS");
    // Only a filled-in barcode that differs from the stored one is looked up. An edit of other
    // fields therefore does not find the product's own row and report it as a duplicate.
    if (!CampoEmBranco(barras) && !VarSameValue(barras.OldValue(), barras.Value())) {
        // The row being saved is not in the table with its new value yet.
        const bool porReferencia = BarrasPorReferencia();
        IConsultaPtr q = NovaConsultaNoContexto();
        // A barcode names the goods, not the company: the other company may
        // stock the same article under its own product.
        const QString empresa = campo("ACODEMPRESA").AsString();
        // Where the reference belongs to the key, the same barcode may repeat under another
        // reference, so the count is narrowed to the pair.
        q->GetSQL().SetText(QStringLiteral("select count(*) from produtos\n  where acodbarras = :acodbarras\n"
                                           "  and acodempresa = :acodempresa") +
                            (porReferencia ? QStringLiteral("\n  and areferencia = :areferencia ") : QString()));
        q->ParamByName(QStringLiteral("acodbarras")).SetAsString(barras.AsString().trimmed());
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        if (porReferencia)
            q->ParamByName(QStringLiteral("areferencia")).SetAsString(campo("AREFERENCIA").AsString().trimmed());
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            throw EValidationError(QStringLiteral("Já existe um produto cadastrado com esse mesmo código de barras."));
        // Narrowing by reference would let one barcode spread over several manufacturers. This
        // second query ignores the reference and refuses the barcode when a product of another
        // manufacturer in the company has it.
        if (porReferencia) {
            IConsultaPtr f = NovaConsultaNoContexto();
            f->GetSQL().SetText(QStringLiteral("select fabricante_id from produtos\n  where acodbarras = :acodbarras\n"
                                               "  and acodempresa = :acodempresa and fabricante_id <> :fabricante_id "));
            f->ParamByName(QStringLiteral("acodbarras")).SetAsString(barras.AsString().trimmed());
            f->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
            f->ParamByName(QStringLiteral("fabricante_id")).SetValue(campo("FABRICANTE_ID").Value());
            f->Open();
            if (!f->IsEmpty() && f->Fields()[0].AsInteger() > 0)
                throw EValidationError(QStringLiteral(
                    "Já existe um produto cadastrado com esse mesmo código de barras, porém de um fabricante diferente"));
        }
    }

    // Pairs a configuration switch with the field it makes mandatory and the message. A new rule
    // needs just another row, and the order decides which message comes first when several fields
    // are blank.
    static const struct {
        const char* Chave;
        const char* Campo;
        const char* Mensagem;
    } obrigatorios[] = {
        {"produtos.grupo_requerido", "ACLASSE", "O preenchimento do grupo é obrigatório"},
        {"produtos.subgrupo_requerido", "ASUBCLASSE", "O preenchimento do subgrupo é obrigatório"},
        {"produtos.fornecedor_requerido", "ICODFORN", "O preenchimento do fornecedor é obrigatório"},
        {"produtos.fabricante_requerido", "FABRICANTE_ID", "O preenchimento do fabricante é obrigatório"},
        {"produtos.marca_requerida", "MARCA_ID", "O preenchimento da marca é obrigatório"},
        {"produtos.referencia_requerida", "AREFERENCIA", "O preenchimento da referência é obrigatório"},
    };
    for (const auto& o : obrigatorios)
        if (AppConfig(o.Chave) && CampoEmBranco(campo(o.Campo))) throw EValidationError(QString::fromUtf8(o.Mensagem));
}

// ---- Codes and digest ----------------------------------------------------------------

QString TBaseProdutos::CalcularDigitoVerificador(const QString& Codigo) {
    qint64 soma = 0;
    int peso = 2;
    for (qsizetype i = Codigo.size() - 1; i >= 0; --i, ++peso) soma += Codigo[i].digitValue() * peso;
    const int resto = int(soma % 11);
    return QString::number(resto == 10 ? 0 : resto);
}

// Takes a number from the generator, and optionally appends its check digit and adds the
// configured increment. Generators stand outside transaction control, so a number taken for a row
// that is later rolled back is not handed out again and leaves a gap.
void TBaseProdutos::GerarProximoCodigo(bool ComDigito, QString& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(produtos_cod_idgen, 1) from rdb$database"));
    q->Open();
    const QString valor = q->Fields()[0].AsString();
    // The same query object is reused, so the first result must be read and closed before the text
    // changes.
    q->Close();
    q->GetSQL().SetText(QStringLiteral("select inc_dv_prod from tabparam"));
    q->Open();
    // Without a row in tabparam nothing is added to the code.
    const qint64 incremento = q->IsEmpty() ? 0 : q->Fields()[0].AsInteger();
    const int digitos = Config->GetQtdeDigCodProduto();
    if (!ComDigito)
        Codigo = ZerosAEsquerda(valor.toLongLong(), digitos);
    else if (digitos < 1)
        Codigo = valor + CalcularDigitoVerificador(valor);
    else
        Codigo = ZerosAEsquerda((valor + CalcularDigitoVerificador(valor)).toLongLong() + incremento, digitos);
}

// Signs the current row over the same column list as qryDadosUpdateRecord, so the result can be
// compared with the stored one. nprecovenda stands in that list twice; dropping the repeat would
// change the digest of an unchanged row.
QString TBaseProdutos::CalcularMD5() { return AssinaturaRegistro(qryDados, ColunasAssinatura); }

// The lowest code no product of any company uses, among the numbers of six
// digits, zero-padded to the company's digits.
QString TBaseProdutos::ProximoCodigoLivre() {
    const QString zeros = ZerosAEsquerda(0, Config->GetQtdeDigCodProduto());
    QString sql = QStringLiteral("with seq (num) as   (select 0 from rdb$database");
    // Builds a ten-row list of the digits 0 to 9. Joined with itself six times it yields the
    // numbers 0 to 999999, one copy per decimal place: 123 comes from s1 = 3, s2 = 2, s3 = 1 and
    // zeros in the rest.
    for (int d = 1; d <= 9; ++d) sql += QStringLiteral("   union all   select %1 from rdb$database").arg(d);
    sql += QStringLiteral(" ) select first 1 s.n from produtos p right join (   select right('") + zeros +
           QStringLiteral("' || cast(s1.num + s2.num * 10 + s3.num * 100 + s4.num * 1000 + s5.num * 10000 + s6.num * "
                          "100000 as varchar(6)), 6) n   from seq s1 ");
    for (int s = 2; s <= 6; ++s) sql += QStringLiteral("    inner join seq s%1 on (1=1) ").arg(s);
    // The right join keeps each candidate, and a null product code marks those without a product.
    // Zero is left out as a code.
    sql += QStringLiteral("  order by 1) s on (p.acodproduto = s.n) where p.acodproduto is null and s.n > 0");
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(sql);
    q->Open();
    // Empty means no candidate was free; qryDadosBeforePost then leaves the code as it was.
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

// MAX()+1 alone hands two stations the same code: the company's counter in
// ultimos_numeros is taken first, and its row lock (held to the end of this
// transaction) orders the stations; the largest code in the table, read
// after that, pushes the counter past codes typed by hand or from before it.
qint64 TBaseProdutos::ProximoNumeroProduto() {
    auto sequencias = TSequencias::CreateComTransacao(*Ctx.Database, *Ctx.Transaction);
    // Must stay ahead of the MAX query. Read the other way round, two stations could see the same
    // largest code before either holds the lock.
    qint64 numero = sequencias->ProximoNumero(QStringLiteral("ult_produto"), 1);
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("SELECT MAX(ACodProduto) FROM Produtos"));
    q->Open();
    // Text that is not a number converts to 0, so with an empty table the counter's own number
    // stands.
    const qint64 maior = q->Fields()[0].AsString().trimmed().toLongLong();
    // With the counter at 41 and 57 as the largest code, the result is 58 and the counter is saved
    // as 58, so the next call gets 59 without another jump.
    if (numero <= maior) {
        numero = maior + 1;
        sequencias->DefinirNumero(QStringLiteral("ult_produto"), int(numero));
    }
    return numero;
}

QString TBaseProdutos::ProximoCodigoNumerado() {
    const int digitos = Config->GetQtdeDigCodProduto();
    // Without a configured width no number is drawn at all, so the counter stays put and the
    // caller receives an empty code.
    return digitos > 0 ? ZerosAEsquerda(ProximoNumeroProduto(), digitos) : QString();
}

// ---- Row events ------------------------------------------------------------------------

void TBaseProdutos::qryDadosNewRecord(TDataSet& DataSet) {
    const auto texto = [&DataSet](const char* Campo, const char* Valor) {
        DataSet.FieldByName(QLatin1String(Campo)).SetAsString(QLatin1String(Valor));
    };
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    texto("aunidade", "UN");
    texto("alegendaaliquota", "F");
    texto("aposicaoaliquota", "00");
    for (const char* c : {"lpesavel", "linativo", "venda_frac", "lbalanco"}) texto(c, "F");
    for (const char* c : {"lsainalistadeprecos", "lconsimpfed", "updated"}) texto(c, "T");
    // These three start at 1, not 0, which is why they are missing from CamposZerados.
    for (const char* c : {"nfatorreducao", "nfatorreducao_compra", "aembalagem"})
        DataSet.FieldByName(QLatin1String(c)).SetAsFloat(1);
    texto("tipoproduto", "1");
    DataSet.FieldByName(QStringLiteral("dencerramento")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("dcadastro")).SetAsDateTime(Date());
    for (const char* c : CamposZerados) DataSet.FieldByName(QLatin1String(c)).SetAsFloat(0);
}

// Order matters: validation first, so a refused row uses up no generator or counter number; then
// the ID; then the code; and the barcode last, because it may copy the code.
void TBaseProdutos::qryDadosBeforePost(TDataSet& DataSet) {
    ValidarDadosFiscais(DataSet);
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    // An ID that is already set is kept, and an edited row does not get a new one.
    if (DataSet.State() == dsInsert && id.IsNull()) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select gen_id(produtos_idgen, 1) from rdb$database"));
        q->Open();
        id.SetAsInteger(q->Fields()[0].AsInteger());
    }
    TField& codigo = DataSet.FieldByName(QStringLiteral("ACODPRODUTO"));
    // A code typed by the user is kept. Otherwise the check-digit setting wins over profile 5,
    // which fills the gaps in the numbering, and the rest take the running number.
    if (CampoEmBranco(codigo)) {
        QString novo;
        if (Config->GetDigitoVerificador())
            GerarProximoCodigo(true, novo);
        else if (Config->GetCodCliente() == 5)
            novo = ProximoCodigoLivre();
        else
            novo = ProximoCodigoNumerado();
        if (!novo.isEmpty()) codigo.SetAsString(novo);
    }
    TField& barras = DataSet.FieldByName(QStringLiteral("ACODBARRAS"));
    // A product without a barcode uses its own code as one. Running this before the code is chosen
    // would copy a blank.
    if (barras.IsNull() || barras.AsString().isEmpty()) barras.SetValue(codigo.Value());
}

// Called for changed rows only. Padding is trimmed on both sides, so a difference in trailing
// spaces does not count as a change of type.
void TBaseProdutos::GarantirTipoAlteravel(TDataSet& DataSet) {
    TField& tipo = DataSet.FieldByName(QStringLiteral("TIPOPRODUTO"));
    const QString antigo = VarToStr(tipo.OldValue()).trimmed();
    const QString novo = tipo.AsString().trimmed();
    if (antigo == novo) return;
    // Goods types: resale, with IPI, IT goods, others.
    const char* mercadorias = "1,7,8,6";
    // Moving between goods types is free, for instance from 1 to 7. A change into or out of this
    // group, such as 1 to "S", goes on to the usage queries.
    if (ContidoEm(antigo, mercadorias) && ContidoEm(novo, mercadorias)) return;
    // The old code is used because orders and notes refer to the stored one, and the same edit may
    // be changing it.
    const QString produto = VarToStr(DataSet.FieldByName(QStringLiteral("ACODPRODUTO")).OldValue());
    // Neither query filters by company, so use in any company's orders or notes blocks the change.
    // The loop stops at the first table with a hit.
    for (const char* sql : {"select count(*) from itemspedido i where i.produto_id = :acodproduto",
                            "select count(*) from notas_items i where i.acodproduto = :acodproduto"}) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QLatin1String(sql));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            throw EValidationError(QStringLiteral("Não é possível mudar o tipo do produto se o mesmo tiver vinculado a "
                                                  "pedidos, serviços e/ou documentos fiscais"));
    }
}

// Writes one row to PRODUTOS, keyed by ID. The guards run before the write, so an exception leaves
// the table untouched.
void TBaseProdutos::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    if (UpdateKind == ukDelete) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select count(*) from notas_items where acodproduto = :acodproduto"));
        q->ParamByName(QStringLiteral("acodproduto"))
            .SetAsString(VarToStr(DataSet.FieldByName(QStringLiteral("ACODPRODUTO")).OldValue()));
        q->Open();
        if (q->Fields()[0].AsInteger() > 0)
            throw EOperacaoInvalida(QStringLiteral("Não é possível excluir um produto com movimentação fiscal"));
    } else {
        if (UpdateKind == ukModify) GarantirTipoAlteravel(DataSet);
        // Set as the new value before the update below, so the digest goes out in the same write
        // as the data it covers. MD5 must therefore stay off the NuncaGravados list.
        DataSet.FieldByName(QStringLiteral("MD5")).SetNewValue(AssinaturaRegistro(DataSet, ColunasAssinatura));
    }
    TTableDataUpdater::UpdateRecord(QStringLiteral("PRODUTOS"), DataSet, UpdateKind, UpdateAction, QStringLiteral("ID"),
                                    NuncaGravados);
}

void TBaseProdutos::qryDadosAfterPost(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterPost(DataSet);
    if (EstoqueInicialPendente) {
        // Cleared before the strategy is called, so if that call throws, a later post does not
        // record this initial stock by surprise.
        EstoqueInicialPendente = false;
        // Date and sector are read at this moment, not when the stock was requested. This is why
        // InicializarEstoque and InicializarEstoqueNoSetor restore the sector only after Post has
        // returned.
        FEstoque->_InicializeEstoque(GetCodProduto(), Empresa(), QuantEstoqueInicial, GetDataEncerramento(), Setor(),
                                     Usuario());
    }
    // Comes last so that the row shows the totals the strategy has just written.
    // SemAtualizarAposGravar suppresses the reread.
    if (!SemAtualizarAposGravar) qryDados.Refresh();
}

void TBaseProdutos::qryDadosAfterDelete(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterDelete(DataSet);
    EstoqueInicialPendente = false;
    if (!SemAtualizarAposGravar) qryDados.Refresh();
}

void TBaseProdutos::qryDadosAfterCancel(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterCancel(DataSet);
    // An initial stock waiting for the caller's post is dropped with the cancelled edit; left set,
    // the flag would make the next post record it, perhaps for another product.
    EstoqueInicialPendente = false;
}

// Rows a client dataset applies through the provider: a new row without a
// code gets the check-digit code or the next number, unpadded.
void TBaseProdutos::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                               TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    // The same handler can receive other datasets of the provider, so it acts only on inserts into
    // qryDados.
    if (UpdateKind != ukInsert || &SourceDS != &qryDados) return;
    TField& codigo = DeltaDS.FieldByName(QStringLiteral("ACODPRODUTO"));
    if (VarToStr(codigo.NewValue()).isEmpty()) {
        QString novo;
        if (Config->GetDigitoVerificador()) {
            // This path pads to the configured width, as in qryDadosBeforePost; the running number
            // in the other branch goes in as it is.
            GerarProximoCodigo(true, novo);
        } else {
            novo = QString::number(ProximoNumeroProduto());
        }
        codigo.SetNewValue(novo);
    }
    TField& barras = DeltaDS.FieldByName(QStringLiteral("ACODBARRAS"));
    // Must follow the code assignment: a row without a barcode takes the code, which may have been
    // generated just above.
    if (VarToStr(barras.NewValue()).isEmpty()) barras.SetNewValue(codigo.NewValue());
    // Both settings are required. The service returns its id for the product, and storing it in
    // PRODUCT_ID is what lets dspDadosAfterUpdateRecord address the product there later.
    if (Config->GetTemIntegracaoWMS() && Config->GetUsaFotosServidorWMS()) {
        QString id;
        NovoServicoWms()->SincronizarProduto(VarToStr(codigo.NewValue()),
                                              VarToStr(DeltaDS.FieldByName(QStringLiteral("ADESCRICAO")).NewValue()),
                                              VarToStr(DeltaDS.FieldByName(QStringLiteral("AREFERENCIA")).NewValue()),
                                              VarToStr(barras.NewValue()), id);
        DeltaDS.FieldByName(QStringLiteral("PRODUCT_ID")).SetNewValue(id);
    }
}

void TBaseProdutos::dspDadosAfterUpdateRecord(QObject*, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                              TUpdateKind UpdateKind) {
    // Only changes to existing product rows are passed on; new ones are sent by
    // dspDadosBeforeUpdateRecord.
    if (UpdateKind != ukModify || &SourceDS != &qryDados || !Config->GetTemIntegracaoWMS()) return;
    // A product never sent has no id there to update.
    const QString id = VarToStr(DeltaDS.FieldByName(QStringLiteral("PRODUCT_ID")).OldValue()).trimmed();
    if (id.isEmpty()) return;
    // Only the first changed of the three is sent; the others go empty.
    QString valores[3];
    const char* const campos[] = {"ADESCRICAO", "AREFERENCIA", "ACODBARRAS"};
    // Stops at the first changed field. If the description is unchanged and the reference is new,
    // i ends at 1 and the call carries "", the new reference and "". The order of campos must
    // match the argument order of AtualizarProduto.
    int i = 0;
    while (i < 3 && !Alterado(DeltaDS.FieldByName(QLatin1String(campos[i])))) ++i;
    // None of the three changed, for instance when only a price was edited, so the service is not
    // called.
    if (i == 3) return;
    valores[i] = VarToStr(DeltaDS.FieldByName(QLatin1String(campos[i])).NewValue());
    // The product is identified by its PRODUCT_ID and the code it had before this update.
    NovoServicoWms()->AtualizarProduto(id, VarToStr(DeltaDS.FieldByName(QStringLiteral("ACODPRODUTO")).OldValue()),
                                       valores[0], valores[1], valores[2]);
}
