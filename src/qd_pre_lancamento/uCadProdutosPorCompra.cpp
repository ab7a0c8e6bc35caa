#include "uCadProdutosPorCompra.h"

#include <DB.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmProdutos.h>
#include <dmProdutosFornecedor.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>

#include <QRegularExpression>
#include <QScopeGuard>

#include <cmath>

namespace {

const QString Auto = QStringLiteral("(Auto)");

// The look-ups run when one of these changes: query, warning and title,
// and the description field they fill.
struct TBusca {
    const char* Campo;
    const char* Descricao;
    const char* Sql;
    const char* Aviso;
    const char* Titulo;
};

const TBusca Buscas[] = {
    {"ACLASSE", "DESCR_CLASSE", "select adescricao from classes where acodclasse = :codigo",
     "Grupo de produto não cadastrado!", "Grupo de produto"},
    {"ASUBCLASSE", "DESCR_SUBCLASSE", "select adescricao from subclasses where acodsubclasse = :codigo",
     "Sub-Grupo de produto não cadastrado!", "Sub-Grupo de produto"},
    {"ICODFORN", "NOME_FORN", "select arazaosocial from fornecedor where acodfornecedor = :codigo",
     "Fornecedor não cadastrado!", "Fornecedor"},
    {"FABRICANTE_ID", "NOME_FABRICANTE", "select arazaosocial from fornecedor where acodfornecedor = :codigo",
     "Fornecedor não cadastrado!", "Fornecedor"},
    {"MARCA_ID", "DESCR_MARCA", "select descricao from marcas where id = :codigo", "Marca não cadastrada!", "Marca"},
};

// The legend of the CST's last two digits: taxed, exempt, not taxed, or
// charged before (substitution).
QString LegendaDoCST(const QString& CST, const QString& Atual) {
    const QString situacao = CST.mid(1, 2);
    if (situacao.size() < 2) return Atual;
    if (QStringLiteral("00,10,20,70").contains(situacao)) return QStringLiteral("T");
    if (QStringLiteral("30,40").contains(situacao)) return QStringLiteral("I");
    if (QStringLiteral("41,50,51").contains(situacao)) return QStringLiteral("N");
    if (QStringLiteral("60,90").contains(situacao)) return QStringLiteral("F");
    return Atual;
}

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

}  // namespace

TCadProdutosPorCompra::TCadProdutosPorCompra(QObject* Owner, TDBContext Ctx) : QObject(Owner), Ctx(Ctx) { CriarCampos(); }

TCadProdutosPorCompra::~TCadProdutosPorCompra() = default;

bool TCadProdutosPorCompra::CodigosGerados() { return Config->GetQtdeDigCodProduto() > 0; }

void TCadProdutosPorCompra::CriarCampos() {
    // The list of the dialog, in its order.
    static const struct {
        const char* Nome;
        TFieldType Tipo;
        int Tamanho;
    } campos[] = {
        {"COD_PRODUTO", ftString, 14},
        {"COD_PRODUTO_QD", ftString, 14},
        {"ADESCRICAO", ftString, 45},
        {"ACODBARRAS", ftString, 14},
        {"AREFERENCIA", ftString, 100},
        {"AUNIDADE", ftString, 6},
        {"TIPOPRODUTO", ftString, 1},
        {"NUM_FCI", ftString, 36},
        {"VENDA_FRAC", ftString, 1},
        {"ACLASSE", ftInteger, 0},
        {"DESCR_CLASSE", ftString, 30},
        {"ASUBCLASSE", ftInteger, 0},
        {"DESCR_SUBCLASSE", ftString, 30},
        {"ICODFORN", ftInteger, 0},
        {"NOME_FORN", ftString, 55},
        {"FABRICANTE_ID", ftInteger, 0},
        {"NOME_FABRICANTE", ftString, 55},
        {"NFATORREDUCAO", ftFloat, 0},
        {"ASITUACAOTRIB", ftString, 4},
        {"CLASS_FISCAL", ftString, 10},
        {"CEST", ftString, 7},
        {"ALEGENDAALIQUOTA", ftString, 1},
        {"NICMSVENDA", ftFloat, 0},
        {"CNPJ_FORN", ftString, 14},
        {"CST_IPI", ftString, 2},
        {"MARCA_ID", ftInteger, 0},
        {"COD_MARCA", ftInteger, 0},
        {"DESCR_MARCA", ftString, 60},
        {"AOBSERVACAO", ftMemo, 0},
    };
    cdsItens.FieldDefs().Clear();
    for (const auto& c : campos) cdsItens.FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    cdsItens.CreateDataSet();

    cdsItens.FieldByName(QStringLiteral("ASITUACAOTRIB")).OnChange = [this](TField& F) {
        TField& legenda = cdsItens.FieldByName(QStringLiteral("ALEGENDAALIQUOTA"));
        const QString nova = LegendaDoCST(F.AsString(), legenda.AsString());
        if (nova != legenda.AsString()) legenda.SetAsString(nova);
    };
    cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).OnValidate = [this](TField& F) { ValidarReferencia(F); };
    for (const TBusca& b : Buscas)
        cdsItens.FieldByName(QLatin1String(b.Campo)).OnChange = [this](TField& F) { ProcurarDescricao(F); };
}

void TCadProdutosPorCompra::ProcurarDescricao(TField& Campo) {
    if (FRestaurando) return;
    for (const TBusca& b : Buscas) {
        if (Campo.FieldName().compare(QLatin1String(b.Campo), Qt::CaseInsensitive) != 0) continue;
        TField& descricao = cdsItens.FieldByName(QLatin1String(b.Descricao));
        if (Campo.IsNull()) {
            descricao.Clear();
            return;
        }
        IConsultaPtr q = NovaConsultaNoContexto(Ctx);
        q->GetSQL().SetText(QLatin1String(b.Sql));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Campo.AsInteger());
        q->Open();
        if (q->IsEmpty()) {
            Perguntar(OnPergunta, QString::fromUtf8(b.Aviso), QString::fromUtf8(b.Titulo), MB_OK | MB_ICONWARNING);
            Campo.Clear();
            descricao.Clear();
            return;
        }
        descricao.SetAsString(q->Fields()[0].AsString().left(descricao.Size()));
        return;
    }
}

void TCadProdutosPorCompra::ValidarReferencia(TField& Campo) {
    if (FRestaurando) return;
    const QString referencia = Campo.AsString();
    const auto avisar = [this](const QString& Texto, int Icone) {
        Perguntar(OnPergunta, Texto, QStringLiteral("Referência"), MB_OK | Icone);
    };
    const QString repetida = QStringLiteral("Já existe um produto cadastrado com essa mesma referência");
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    if (Config->GetReferenciaOuCodigo()) {
        if (referencia.trimmed().isEmpty()) {
            avisar(QStringLiteral("Não é possível cadastrar um produto sem referência"), MB_ICONERROR);
            throw EAbort(QStringLiteral("Operation aborted"));
        }
        if (!Config->GetPermiteCadRefRepet() && produtos.LocalizarPorReferencia(referencia)) {
            avisar(repetida, MB_ICONINFORMATION);
            throw EAbort(QStringLiteral("Operation aborted"));
        }
    } else if (GetLocalConfig().GetAvisarReferenciaRepetida() && produtos.LocalizarPorReferencia(referencia)) {
        avisar(repetida, MB_ICONINFORMATION);
    }
}

void TCadProdutosPorCompra::NovaLinha() {
    cdsItens.Append();
    cdsItens.FieldByName(QStringLiteral("NFATORREDUCAO")).SetAsFloat(1);
    cdsItens.FieldByName(QStringLiteral("NICMSVENDA")).SetAsFloat(0);
    if (CodigosGerados()) cdsItens.FieldByName(QStringLiteral("COD_PRODUTO_QD")).SetAsString(Auto);
}

void TCadProdutosPorCompra::FixarBase() {
    cdsItens.CheckBrowseMode();
    FBase.clear();
    const int atual = cdsItens.RecNo();
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        QVariantList valores;
        for (int i = 0; i < cdsItens.FieldCount(); ++i) valores << cdsItens.Fields()[i].Value();
        FBase.push_back(valores);
    }
    if (atual > 0) cdsItens.SetRecNo(atual);
}

void TCadProdutosPorCompra::Restaurar(int Linha) {
    if (Linha < 1 || size_t(Linha) > FBase.size()) return;
    cdsItens.SetRecNo(Linha);
    cdsItens.Edit();
    FRestaurando = true;
    const auto fim = qScopeGuard([this] { FRestaurando = false; });
    const QVariantList& valores = FBase[size_t(Linha - 1)];
    for (int i = 0; i < cdsItens.FieldCount(); ++i) cdsItens.Fields()[i].SetValue(valores[i]);
    cdsItens.Post();
}

void TCadProdutosPorCompra::DesfazerTodas() {
    QList<int> todas;
    for (int i = 1; i <= int(FBase.size()); ++i) todas << i;
    DesfazerSelecionados(todas);
}

void TCadProdutosPorCompra::DesfazerSelecionados(const QList<int>& Linhas) {
    cdsItens.CheckBrowseMode();
    const int atual = cdsItens.RecNo();
    for (int linha : Linhas) Restaurar(linha);
    if (atual > 0) cdsItens.SetRecNo(atual);
}

void TCadProdutosPorCompra::CopiarValorParaTodos(const QString& Campo) {
    QList<int> todas;
    for (int i = 1; i <= cdsItens.RecordCount(); ++i) todas << i;
    CopiarValorParaSelecionados(Campo, todas);
}

void TCadProdutosPorCompra::CopiarValorParaSelecionados(const QString& Campo, const QList<int>& Linhas) {
    cdsItens.CheckBrowseMode();
    const int atual = cdsItens.RecNo();
    const QVariant valor = cdsItens.FieldByName(Campo).Value();
    for (int linha : Linhas) {
        if (linha == atual) continue;
        cdsItens.SetRecNo(linha);
        cdsItens.Edit();
        cdsItens.FieldByName(Campo).SetValue(valor);
        cdsItens.Post();
    }
    if (atual > 0) cdsItens.SetRecNo(atual);
}

// A taxed product prints through the fiscal printer's rate position: the
// registry's "Alíq. efetiva ICMS(CF)" row whose percentage is the sale rate.
// "00" is no position for the product object, so it never answers here.
QString TCadProdutosPorCompra::PosicaoDaAliquota(double Percentual) const {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select first 1 aliquota from aliquotas where aliquota <> '00' and "
                                       "abs(percentual - :percentual) < 0.005 order by aliquota"));
    q->ParamByName(QStringLiteral("percentual")).SetAsFloat(Percentual);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

bool TCadProdutosPorCompra::ValidarItens() {
    cdsItens.CheckBrowseMode();
    if (cdsItens.IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Erro: Não existem registros para realizar esta operação"));
    TBaseProdutos produtos(nullptr, Ctx, false, 0);
    const bool gerados = CodigosGerados();
    static const QRegularExpression fci(
        QStringLiteral("([0-9A-F]){8}-([0-9A-F]){4}-([0-9A-F]){4}-([0-9A-F]){4}-([0-9A-F]){12}"));
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString produto =
            QStringLiteral("Produto: %1-%2").arg(Texto(cdsItens, "COD_PRODUTO"), Texto(cdsItens, "ADESCRICAO"));
        const auto recusar = [&produto](const QString& Texto) {
            throw uAppCore::EValidationError(Texto + QStringLiteral("\r\n") + produto);
        };
        const QString proprio = Texto(cdsItens, "COD_PRODUTO_QD");
        if (!gerados && (proprio.isEmpty() || proprio == Auto))
            recusar(QStringLiteral("Informe um código para o produto e tente novamente."));
        if (!proprio.isEmpty() && proprio != Auto && produtos.FindByKey(proprio))
            recusar(QStringLiteral("Já existe um produto cadastrado com este código: %1. Verifique e tente novamente.")
                        .arg(proprio));
        if (Texto(cdsItens, "AUNIDADE").isEmpty()) recusar(QStringLiteral("A unidade do produto deve ser informada."));
        if ((Config->GetReferenciaOuCodigo() || !Config->GetEnderecoCotacaoWeb().isEmpty()) &&
            Texto(cdsItens, "AREFERENCIA").isEmpty())
            recusar(QStringLiteral("A referência do produto deve ser informada."));
        const QString barras = Texto(cdsItens, "ACODBARRAS");
        if (!barras.isEmpty() && barras != QLatin1String("SEM GTIN") && !TValidador::ValidarEAN(barras)) {
            const QString invalido = QStringLiteral("EAN (Código de barras) inválido.");
            if (ProibirCodBarrasInvalido) recusar(invalido);
            if (Perguntar(OnPergunta, invalido + QStringLiteral("\r\n") + produto +
                                          QStringLiteral("\r\nDeseja continuar mesmo assim?"),
                          QStringLiteral("EAN (Código de barras)"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
                return false;
        }
        if (produtos.LocalizarPorCodBarras(cdsItens.FieldByName(QStringLiteral("ACODBARRAS")).AsString()))
            recusar(QStringLiteral("Já existe um produto cadastrado com este código de barras: %1. Verifique e tente "
                                   "novamente.")
                        .arg(cdsItens.FieldByName(QStringLiteral("ACODBARRAS")).AsString()));
        const QString cst = cdsItens.FieldByName(QStringLiteral("ASITUACAOTRIB")).AsString();
        const QString origem = cst.left(1);
        if (!origem.isEmpty() && QStringLiteral("3,5,8").contains(origem) && Config->GetExigirFCI() &&
            Texto(cdsItens, "NUM_FCI").isEmpty())
            recusar(QStringLiteral("O número FCI (Ficha de Conteúdo de Importação) deve ser informado quando a origem "
                                   "da mercadoria é 3,5 ou 8"));
        const QString numFci = Texto(cdsItens, "NUM_FCI");
        if (!numFci.isEmpty() && !fci.match(numFci).hasMatch())
            recusar(QStringLiteral("O número FCI (Ficha de Conteúdo de Importação) informado é inválido. Verifique se "
                                   "o FCI está sendo informado corretamente e tente novamente"));
        const double fator = cdsItens.FieldByName(QStringLiteral("NFATORREDUCAO")).AsFloat();
        // Compared within a thousandth: 0,001 counts as zero and 1,001 as one.
        if (fator <= 0.001 || fator > 1.001)
            recusar(QStringLiteral("Fator de redução inválido. Deve ser maior que 0(zero) e menor ou igual a 1(um)."));
        if (cst.size() < 3) recusar(QStringLiteral("CST (Código da situação tributária) inválido."));
        const QString ncm = Texto(cdsItens, "CLASS_FISCAL");
        if (!ncm.isEmpty() && !TValidador::ValidarNCM(ncm)) recusar(QStringLiteral("NCM (Código da no) inválido."));
        const QString cstLimpo = cst.trimmed();
        if (!cstLimpo.isEmpty() && (!QStringLiteral("0,1,2,3,4,5,6,7,8").contains(cstLimpo.left(1)) ||
                                    cstLimpo.mid(1, 2).size() < 2 ||
                                    !QStringLiteral("00,10,20,30,40,41,50,51,60,70,90").contains(cstLimpo.mid(1, 2))))
            throw uAppCore::EValidationError(
                QStringLiteral("CST (%1) inválido\r\n Produto: %2").arg(cst, Texto(cdsItens, "COD_PRODUTO")));
        const double icms = cdsItens.FieldByName(QStringLiteral("NICMSVENDA")).AsFloat();
        if (Texto(cdsItens, "ALEGENDAALIQUOTA") == QLatin1String("T") && PosicaoDaAliquota(icms).isEmpty())
            recusar(QStringLiteral("Não existe alíquota de ICMS cadastrada com o percentual de %1% para o produto "
                                   "tributado. Corrija o % Icms Venda ou cadastre a alíquota e tente novamente.")
                        .arg(FormatFloat(QStringLiteral("##0.00"), icms)));
    }
    return true;
}

bool TCadProdutosPorCompra::Gravar() {
    if (!ValidarItens()) return false;
    const int atual = cdsItens.RecNo();
    cdsItens.DisableControls();
    const auto fim = qScopeGuard([this, atual] {
        cdsItens.CheckBrowseMode();
        if (atual > 0) cdsItens.SetRecNo(atual);
        cdsItens.EnableControls();
    });
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const bool codigosDigitados = !CodigosGerados();
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        try {
            TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
            const QString proprio = Texto(cdsItens, "COD_PRODUTO_QD");
            // A code typed twice: the first row registers it, the other is skipped.
            if (!proprio.isEmpty() && proprio != Auto && produtos.FindByKey(proprio)) continue;
            produtos.FindByKey(QVariant());
            produtos.Append();
            if (codigosDigitados && !proprio.isEmpty() && proprio != Auto) produtos.SetCodProduto(proprio);
            const QString barras = Texto(cdsItens, "ACODBARRAS");
            if (TValidador::ValidarEAN(barras)) produtos.SetCodBarras(barras);
            produtos.SetDescricao(cdsItens.FieldByName(QStringLiteral("ADESCRICAO")).AsString());
            produtos.SetReferencia(cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).AsString());
            produtos.SetUnidade(cdsItens.FieldByName(QStringLiteral("AUNIDADE")).AsString());
            produtos.SetTipoProduto(cdsItens.FieldByName(QStringLiteral("TIPOPRODUTO")).AsString());
            produtos.SetNumFCI(cdsItens.FieldByName(QStringLiteral("NUM_FCI")).AsString());
            produtos.SetVendaFracionada(Texto(cdsItens, "VENDA_FRAC") == QLatin1String("T"));
            const auto campo = [this](const char* Nome) -> TField& { return cdsItens.FieldByName(QLatin1String(Nome)); };
            if (!campo("ACLASSE").IsNull()) produtos.SetClasse(campo("ACLASSE").Value());
            if (!campo("ASUBCLASSE").IsNull()) produtos.SetSubClasse(campo("ASUBCLASSE").Value());
            if (!campo("ICODFORN").IsNull()) produtos.SetCodFornecedor(campo("ICODFORN").AsString());
            if (!campo("FABRICANTE_ID").IsNull()) produtos.SetFabricanteId(campo("FABRICANTE_ID").AsString());
            if (!campo("MARCA_ID").IsNull()) produtos.SetMarcaId(campo("MARCA_ID").AsInteger());
            produtos.SetFatorReducao(campo("NFATORREDUCAO").AsFloat());
            produtos.SetSituacaoTrib(campo("ASITUACAOTRIB").AsString());
            if (!campo("CST_IPI").IsNull()) produtos.SetCSTIPI(campo("CST_IPI").AsString());
            produtos.SetClassFiscal(campo("CLASS_FISCAL").AsString());
            produtos.SetCEST(campo("CEST").AsString());
            produtos.SetLegendaAliquota(campo("ALEGENDAALIQUOTA").AsString());
            produtos.SetICMSVenda(campo("NICMSVENDA").AsFloat());
            if (Texto(cdsItens, "ALEGENDAALIQUOTA") == QLatin1String("T"))
                produtos.FieldByName(QStringLiteral("APOSICAOALIQUOTA"))
                    .SetAsString(PosicaoDaAliquota(campo("NICMSVENDA").AsFloat()));
            produtos.SetObservacao(campo("AOBSERVACAO").AsString());
            produtos.Post();
            const QString codigo = produtos.GetCodProduto();

            TProdutosFornecedor vinculos(nullptr, sessao->Contexto());
            const QString cProd = campo("COD_PRODUTO").AsString();
            const QString cnpj = campo("CNPJ_FORN").AsString();
            if (vinculos.Localizar(cProd, cnpj))
                vinculos.Edit();
            else
                vinculos.Append();
            vinculos.SetCodProduto(codigo);
            vinculos.SetCodProdutoFornecedor(cProd);
            vinculos.SetCNPJFornecedor(cnpj);
            vinculos.Post();
            sessao->CommitRetaining();
            cdsItens.Edit();
            campo("COD_PRODUTO_QD").SetAsString(codigo);
            cdsItens.Post();
        } catch (...) {
            cdsItens.Cancel();
            sessao->RollbackRetaining();
            throw;
        }
    }
    sessao->Commit();
    return true;
}
