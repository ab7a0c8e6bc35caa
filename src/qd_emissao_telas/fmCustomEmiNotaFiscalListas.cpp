// The header's look-up lists (carriers, sectors, the plate's state and the
// note's purpose), the standard texts of the observation memos, and the item
// grid's manners: the keys each column accepts, the red lines whose CST and
// CFOP disagree, the double click on a product and the refresh of the lines'
// descriptive data.
#include "fmCustomEmiNotaFiscal.h"

#include <DBGrids.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <fmCadProdutos.h>
#include <fmDlgSelecionaDesc_Padrao.h>
#include <uAppCoreCFOP.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

namespace fmCustomEmiNotaFiscalListas_impl {

const QString SqlTransportadoras = QStringLiteral(
    "select null acodfornecedor, null arazaosocial, null acgc from rdb$database union select acodfornecedor, "
    "arazaosocial, acgc from fornecedor where atipocadastro = 'T' and acodempresa = :acodempresa order by 2");

const QString SqlSetores = QStringLiteral(
    "select id, nome from setores_emp where acodempresa = :acodempresa and \r\nid not in ('2','3') and \r\n"
    "id < :id \r\norder by id");

const QString SqlProdutoItem = QStringLiteral(
    "select p.adescricao, p.aunidade, p.class_fiscal, p.acodbarras  from produtos p where p.acodproduto = "
    ":acodproduto and p.acodempresa = :acodempresa");

bool Digito(QChar C) { return C >= u'0' && C <= u'9'; }
bool Controle(QChar C) { return C < u' '; }

// The list Q opened (again) on Sql for the current company, feeding Fonte.
void AbrirLista(IConsultaPtr& Q, const QString& Sql, TDataSource& Fonte, const QVariant& Limite = {}) {
    if (!Q) {
        Q = Connection->GetSessao()->NovaConsulta();
        Q->GetSQL().SetText(Sql);
    }
    Q->Close();
    Q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (Limite.isValid()) Q->Params().ParamByName(QStringLiteral("id")).SetValue(Limite);
    Q->Open();
    Fonte.SetDataSet(Q->GetDataSet());
}

void EmEdicaoListas(TDataSet& D) {
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
}

}  // namespace fmCustomEmiNotaFiscalListas_impl

using namespace fmCustomEmiNotaFiscalListas_impl;

// ---------------------------------------------------------------------------------------------------------------
// The controls: carrier and plate, sector and purpose on the general tab.
void TfrmCustomEmiNotaFiscal::CriarComponentesListas() {
    auto* grade = qobject_cast<QGridLayout*>(tsGeral->layout());
    if (!grade) return;
    auto rotulo = [this](const QString& Texto, QWidget* Parceiro) {
        auto* r = new QLabel(Texto, tsGeral);
        r->setBuddy(Parceiro);
        return r;
    };
    auto lista = [this](const char* Nome, const char* Campo, TDataSource* Lista, const char* Chave,
                        const char* Mostrar, int Largura) {
        auto* c = new TDBLookupComboBox(tsGeral, QLatin1String(Nome));
        c->SetDataSource(&DSDados);
        c->SetDataField(QLatin1String(Campo));
        c->SetListSource(Lista);
        c->SetKeyField(QLatin1String(Chave));
        c->SetListField(QLatin1String(Mostrar));
        c->setFixedWidth(Largura);
        return c;
    };

    dvcbFinalidade = new TztDbValueCombobox(tsGeral, QStringLiteral("dvcbFinalidade"));
    dvcbFinalidade->SetStyle(csDropDownList);
    dvcbFinalidade->SetDataSource(&DSDados);
    dvcbFinalidade->SetDataField(QStringLiteral("FIN_NFE"));
    dvcbFinalidade->SetItems({QStringLiteral("Normal"), QStringLiteral("Complementar"), QStringLiteral("NF-e de Ajuste")});
    dvcbFinalidade->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    dvcbFinalidade->setFixedWidth(170);
    DSSetores.setObjectName(QStringLiteral("DSSetores"));
    dlcbSetores = lista("dlcbSetores", "SETOR_ID", &DSSetores, "ID", "NOME", 220);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(rotulo(QStringLiteral("Finalidade:"), dvcbFinalidade));
    linha1->addWidget(dvcbFinalidade);
    linha1->addWidget(rotulo(QStringLiteral("Setor:"), dlcbSetores));
    linha1->addWidget(dlcbSetores);
    linha1->addStretch(1);

    DSTransportadora.setObjectName(QStringLiteral("DSTransportadora"));
    dlcbTransportadora = lista("dlcbTransportadora", "TRANSPORTADOR_ID", &DSTransportadora, "ACODFORNECEDOR",
                               "ARAZAOSOCIAL", 300);
    edtCnpjTransp = new TDBEdit(tsGeral, QStringLiteral("edtCnpjTransp"));
    edtCnpjTransp->SetDataSource(&DSTransportadora);
    edtCnpjTransp->SetDataField(QStringLiteral("ACGC"));
    edtCnpjTransp->SetReadOnly(true);
    edtCnpjTransp->setFocusPolicy(Qt::NoFocus);
    edtCnpjTransp->setFixedWidth(150);
    spdAtualizarTransp = new QToolButton(tsGeral);
    spdAtualizarTransp->setObjectName(QStringLiteral("spdAtualizarTransp"));
    spdAtualizarTransp->setText(QString::fromUtf8("↻"));
    spdAtualizarTransp->setToolTip(QStringLiteral("Atualizar a lista de transportadoras"));
    spdAtualizarTransp->setFocusPolicy(Qt::NoFocus);
    Ligar(spdAtualizarTransp, &QToolButton::clicked, this, [this] { AtualizarTransportadoras(); });
    edtPlaca = new TDBEdit(tsGeral, QStringLiteral("edtPlaca"));
    edtPlaca->SetDataSource(&DSDados);
    edtPlaca->SetDataField(QStringLiteral("PLACA"));
    edtPlaca->setFixedWidth(90);
    cbUF_PLACA = lista("cbUF_PLACA", "UF_PLACA", &DSUFsEmbarque, "AUF", "AUF", 60);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(rotulo(QStringLiteral("Transportadora:"), dlcbTransportadora));
    linha2->addWidget(dlcbTransportadora);
    linha2->addWidget(spdAtualizarTransp);
    linha2->addWidget(rotulo(QStringLiteral("CNPJ:"), edtCnpjTransp));
    linha2->addWidget(edtCnpjTransp);
    linha2->addWidget(rotulo(QStringLiteral("Placa:"), edtPlaca));
    linha2->addWidget(edtPlaca);
    linha2->addWidget(rotulo(QStringLiteral("UF:"), cbUF_PLACA));
    linha2->addWidget(cbUF_PLACA);
    linha2->addStretch(1);

    // The last row is the stretch under the payments: these rows take it.
    int livre = grade->rowCount() - 1;
    grade->setRowStretch(livre, 0);
    grade->addLayout(linha1, livre++, 0);
    grade->addLayout(linha2, livre++, 0);
    grade->setRowStretch(livre, 1);
}

void TfrmCustomEmiNotaFiscal::LigarEventosListas() {
    AtualizarTransportadoras();
    // A purchase note offers each line its own product's units.
    cdsItens.AfterScroll = [this, antes = cdsItens.AfterScroll](TDataSet& D) {
        if (antes) antes(D);
        if (!FGravando && !FRecuperando && !FEmTotais && !FEditandoTodosOsItens &&
            cdsDados.FieldByName(QStringLiteral("ATIPO")).AsString() == QStringLiteral("02"))
            AtualizarUnidadesProduto();
    };
    if (TField* f = cdsDados.FindField(QStringLiteral("TRANSPORTADOR_ID"))) {
        auto anterior = f->OnChange;
        f->OnChange = [this, anterior](TField& Campo) {
            if (anterior) anterior(Campo);
            MostrarCNPJTransportadora();
        };
    }
}

void TfrmCustomEmiNotaFiscal::AtualizarTransportadoras() {
    if (!Connection) return;
    AbrirLista(FTransportadoras, SqlTransportadoras, DSTransportadora);
    FTransportadoras->FieldByName(QStringLiteral("acgc")).SetEditMask(QStringLiteral("##.###.###/####-##;0; "));
    MostrarCNPJTransportadora();
}

void TfrmCustomEmiNotaFiscal::MostrarCNPJTransportadora() {
    if (!FTransportadoras || !cdsDados.Active()) return;
    const QVariant id = cdsDados.FieldByName(QStringLiteral("TRANSPORTADOR_ID")).Value();
    // No carrier: the empty entry, which the list holds first.
    if (id.isNull() || !FTransportadoras->GetDataSet()->Locate(QStringLiteral("acodfornecedor"), id))
        FTransportadoras->First();
}

void TfrmCustomEmiNotaFiscal::AtualizarUnidadesProduto() {
    const QString produto = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
    if (!Connection || produto.trimmed().isEmpty()) return;
    if (!qryProdutosUnidades) {
        qryProdutosUnidades = Connection->GetSessao()->NovaConsulta();
        qryProdutosUnidades->GetSQL().SetText(
            QStringLiteral("select * from produtos_unidades pu where pu.acodproduto = :acodproduto"));
    }
    qryProdutosUnidades->Close();
    qryProdutosUnidades->Params().ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
    qryProdutosUnidades->Open();
    QStringList unidades;
    for (qryProdutosUnidades->First(); !qryProdutosUnidades->Eof(); qryProdutosUnidades->Next())
        unidades << qryProdutosUnidades->GetFieldValue(QStringLiteral("unidade")).toString();
    for (int i = 0; i < dbgItems->Columns().Count(); ++i)
        if (dbgItems->Columns()[i].FieldName().compare(QStringLiteral("aunidade"), Qt::CaseInsensitive) == 0)
            dbgItems->Columns()[i].SetPickList(unidades);
}

void TfrmCustomEmiNotaFiscal::CarregarSetores() {
    if (!Connection) return;
    AbrirLista(FSetores, SqlSetores, DSSetores, 1000);
}

// ---------------------------------------------------------------------------------------------------------------
void TfrmCustomEmiNotaFiscal::SelecionarTextoPadrao(const QString& Campo) {
    TField& campo = cdsDados.FieldByName(Campo);
    QString texto = campo.AsString();
    if (!TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(QStringLiteral("NF"), texto)) return;
    EmEdicaoListas(cdsDados);
    campo.SetAsString(texto);
}

// ---------------------------------------------------------------------------------------------------------------
// The item grid.
QChar TfrmCustomEmiNotaFiscal::FiltrarTeclaItem(const QString& Coluna, QChar Key, int DigitosCodigo) {
    const QString c = Coluna.toLower();
    if (c == u"areferencia") {
        const QChar k = Key.toUpper();
        const bool aceita = Controle(k) || QStringLiteral(" -./@").contains(k) || Digito(k) || (k >= u'A' && k <= u'Z');
        return aceita ? k : QChar();
    }
    if (Controle(Key) || Digito(Key)) return Key;
    if (c == u"aunidade" || c == u"uf_consumo" || c == u"acodbarras" || c == u"num_fci")
        return (Key >= u'a' && Key <= u'z') ? Key.toUpper() : Key;
    if (c == u"acodproduto") return DigitosCodigo > 0 ? QChar() : Key.toUpper();
    if (c == u"cod_ncm" || c == u"cst" || c == u"cst_ipi" || c == u"cst_pis" || c == u"cst_cofins" || c == u"cfop")
        return QChar();
    return Key;
}

void TfrmCustomEmiNotaFiscal::FormKeyPress(QChar& Key) {
    QWidget* foco = QApplication::focusWidget();
    if (dbgItems && foco && (foco == dbgItems || dbgItems->isAncestorOf(foco)))
        if (TColumn* coluna = dbgItems->SelectedField()) {
            const QChar antes = Key;
            Key = FiltrarTeclaItem(coluna->FieldName(), Key, Config ? Config->GetQtdeDigCodProduto() : 0);
            if (Key.isNull() && !antes.isNull()) QApplication::beep();
        }
    TfrmCustomMDI::FormKeyPress(Key);
}

bool TfrmCustomEmiNotaFiscal::ItemComCorDeAlerta(const QString& CST, const QString& CFOP) {
    if (CST.trimmed().isEmpty() || CFOP.trimmed().isEmpty()) return true;
    const QString situacao = CST.mid(1, 2);
    const bool substituicao = QStringLiteral("10,60,70,30").split(u',').contains(situacao);
    const bool cfopST = TCFOP::EhSubstituicaoTributaria(CFOP);
    return substituicao ? !CFOP.startsWith(u'3') && !cfopST : cfopST;
}

void TfrmCustomEmiNotaFiscal::ExibirProdutoItem() {
    const QString codigo = cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString();
    if (codigo.trimmed().isEmpty()) return;
    TfrmCadProdutos::Exibir(codigo);
}

void TfrmCustomEmiNotaFiscal::AtualizarDadosProdutos() {
    if (!Connection || cdsItens.IsEmpty()) return;
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlProdutoItem);
    EditarTodosOsItens([&] {
        q->Close();
        q->Params().ParamByName(QStringLiteral("acodproduto"))
            .SetAsString(cdsItens.FieldByName(QStringLiteral("acodproduto")).AsString());
        q->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Open();
        if (q->IsEmpty()) return;
        cdsItens.Edit();
        cdsItens.FieldByName(QStringLiteral("descr_servico")).SetValue(q->GetFieldValue(QStringLiteral("adescricao")));
        {
            // Under the code's guard: the barcode is neither checked nor looked up.
            FGuardaCodigo[0] = true;
            auto baixar = qScopeGuard([this] { FGuardaCodigo[0] = false; });
            cdsItens.FieldByName(QStringLiteral("acodbarras")).SetValue(q->GetFieldValue(QStringLiteral("acodbarras")));
        }
        if (cdsItens.FieldByName(QStringLiteral("tipoproduto")).AsString() != QStringLiteral("3"))
            cdsItens.FieldByName(QStringLiteral("cod_ncm")).SetValue(q->GetFieldValue(QStringLiteral("class_fiscal")));
        cdsItens.Post();
    });
}
