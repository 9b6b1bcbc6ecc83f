#!/usr/bin/env python3
"""Lists the public member functions of src/ classes that only tests call.

A test reaches an item by its objectName and reads state through Q_PROPERTYs;
a public getter that nothing but a test calls is a second way in, and goes.

A name counts as called by the app when it appears as a word in the code (not
in a text or a comment) of src/ or tools/, outside its own declarations and
out-of-line definitions. Names that Qt or QML reach by meta-object (property
accessors, slots, signals, invokables) and overrides are left out. The match is
by name, so a name that some other class uses in src/ hides this one: the list
can miss an accessor, but what it lists is called by tests alone.

Needs universal-ctags. Run from anywhere:  scripts/find-test-only-accessors.py
Prints "file:line<TAB>Class::name<TAB>N test uses" per function.
"""

import collections
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
APP = ('src', 'tools')
TESTS = ('tests',)

STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
COMMENT = re.compile(r'//.*$')


def code(line):
    return COMMENT.sub('', STRING.sub('""', line))


def read_tree():
    files = {}
    for top in APP + TESTS:
        for folder, _, names in os.walk(top):
            for name in names:
                if name.endswith(('.h', '.cpp', '.qml', '.js')):
                    path = os.path.join(folder, name)
                    with open(path, encoding='utf-8', errors='replace') as f:
                        files[path] = [code(line) for line in f.read().splitlines()]
    return files


def public_functions():
    tags = subprocess.run(['ctags', '-R', '--languages=C++', '--kinds-C++=+p', '--fields=+aSKZn', '--extras=-F',
                           '-f', '-', 'src'], capture_output=True, text=True, check=True).stdout
    found = collections.defaultdict(list)  # name -> [(class, file, line, declaration)]
    for row in tags.splitlines():
        parts = row.split('\t')
        if len(parts) < 4 or parts[3] not in ('function', 'prototype') or not parts[1].endswith('.h'):
            continue
        fields = dict(p.split(':', 1) for p in parts[4:] if ':' in p)
        scope = fields.get('scope', '')
        if fields.get('access') != 'public' or not scope.startswith(('class:', 'struct:')):
            continue
        name, cls = parts[0], scope.split(':', 1)[1]
        if name == cls.split('::')[-1] or name.startswith(('~', 'operator')):
            continue
        text = re.search(r'/\^(.*)\$/;"', row)
        found[name].append((cls, parts[1], int(fields['line']), text.group(1) if text else ''))
    return found


def meta_object_names(files):
    names = set()
    for path, lines in files.items():
        if not path.startswith('src') or not path.endswith('.h'):
            continue
        in_meta = False
        for line in lines:
            s = line.strip()
            if s.startswith('Q_PROPERTY'):
                names.update(re.findall(r'\b(?:READ|WRITE|NOTIFY|RESET)\s+(\w+)', s))
            if re.match(r'(public|protected|private)?\s*(Q_SLOTS|slots|signals|Q_SIGNALS)\s*:', s):
                in_meta = True
                continue
            if re.match(r'(public|protected|private)\s*:', s):
                in_meta = False
            called = re.match(r'.*\b(\w+)\s*\(', s)
            if called and (in_meta or 'Q_INVOKABLE' in s):
                names.add(called.group(1))
    return names


def uses(files, name, tops):
    word = re.compile(r'\b%s\b' % re.escape(name))
    return [(p, i) for p, lines in files.items() if p.startswith(tops) for i, l in enumerate(lines, 1) if word.search(l)]


def main():
    if not shutil.which('ctags'):
        sys.exit('find-test-only-accessors: needs universal-ctags (apt-get install universal-ctags)')
    os.chdir(ROOT)
    files = read_tree()
    meta = meta_object_names(files)
    found = []
    for name, decls in sorted(public_functions().items()):
        if name in meta or any(w in d for _, _, _, d in decls for w in ('override', 'virtual', 'Q_INVOKABLE')):
            continue
        own = {(p, l) for _, p, l, _ in decls}
        classes = '|'.join(re.escape(c.split('::')[-1]) for c, _, _, _ in decls)
        definition = re.compile(r'\b(%s)::%s\s*\(' % (classes, re.escape(name)))
        if any((p, i) not in own and not (p.endswith('.cpp') and definition.search(files[p][i - 1]))
               for p, i in uses(files, name, APP)):
            continue
        tests = uses(files, name, TESTS)
        if tests:
            found += [(p, l, c, name, len(tests)) for c, p, l, _ in decls]
    for path, line, cls, name, count in found:
        print(f'{path}:{line}\t{cls}::{name}\t{count} test uses')
    print(f'{len(found)} functions', file=sys.stderr)


if __name__ == '__main__':
    main()
