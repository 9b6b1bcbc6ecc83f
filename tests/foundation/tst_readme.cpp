/*
 * Reads the README from the folder that APP_SOURCE_DIR names, cuts out its Layout section and
 * looks up on disk the folders written there in backticks with a closing slash. The paths that
 * fail are collected first and judged at the end, so one run reports them together.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The README's layout is a map of the repository: every folder it names exists.
class TstReadme : public QObject
{
    Q_OBJECT

private slots:
    void layoutNamesOnlyFoldersThatExist()
    {
        const QDir root(qEnvironmentVariable("APP_SOURCE_DIR"));
        QFile file(root.filePath(QStringLiteral("README.md")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype from = text.indexOf(QStringLiteral("\n## Layout"));
        QVERIFY(from >= 0);
        // The search starts one past the heading just found, or it would find that heading again.
        // With no later section it gives -1, and mid then takes the rest of the text.
        const qsizetype to = text.indexOf(QStringLiteral("\n## "), from + 1);
        const QString layout = text.mid(from, to < 0 ? -1 : to - from);

        // Each entry starts with its top folder; the folders it names after
        // that lie inside it unless they start from the top themselves.
        static const QRegularExpression entry(QStringLiteral("^- `([^`]+/)`"), QRegularExpression::MultilineOption);
        static const QRegularExpression folder(QStringLiteral("`([^`\\s]+/)`"));
        QStringList missing;
        int named = 0;
        const QStringList entries = layout.split(QStringLiteral("\n- "));
        for (const QString &raw : entries) {
            // The split eats the "- " that the entry pattern is anchored on, so it is put back.
            const QString item = raw.startsWith(QStringLiteral("- ")) ? raw : QStringLiteral("- ") + raw;
            const auto top = entry.match(item);
            if (!top.hasMatch())
                continue;
            const QString base = top.captured(1);
            for (auto it = folder.globalMatch(item); it.hasNext();) {
                const QString name = it.next().captured(1);
                const QString first = name.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
                // Under an entry for src/, the name src/views/ stays as it is because src/ exists
                // at the top, while views/ becomes src/views/ unless the root has a views folder.
                const QString path = name == base || root.exists(first) ? name : base + name;
                ++named;
                if (!QFileInfo(root.filePath(path)).isDir())
                    missing << path;
            }
        }
        // If the patterns matched nothing, the list of missing folders would be empty too and the
        // test would pass.
        QVERIFY(named > 10);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TstReadme)
#include "tst_readme.moc"
